#include "device/usb/ReceiverHotKeys.h"

#include "platform/foundation/Context.h"

std::pair<std::uint16_t, std::uint64_t> storedReceiverShortcut(const char* defaultsKey,
                                                               std::uint16_t defaultKey) {
    const auto stored = platform::Context::current().userDefaults().objectForKey(defaultsKey);
    if (stored && stored->is_object() && stored->contains("keyCode") &&
        (*stored)["keyCode"].is_number_unsigned())
        return {static_cast<std::uint16_t>((*stored)["keyCode"].get<std::uint64_t>()),
                stored->value("modifierFlags", std::uint64_t{0})};
    return {defaultKey, 0};
}

void unregisterReceiverHotKeys(std::vector<platform::HotKeyId>& hotKeys) {
    auto& context = platform::Context::current();
    if (!hotKeys.empty() && context.hasService<platform::GlobalHotKeys>())
        for (const auto id : hotKeys)
            context.service<platform::GlobalHotKeys>().unregisterHotKey(id);
    hotKeys.clear();
}
