#include "device/usb/ReceiverHotKeys.h"

#include "platform/foundation/Context.h"
#include "platform/input/Shortcut.h"
#include "platform/input/ShortcutBinder.h"

std::pair<std::uint16_t, std::uint64_t> storedReceiverShortcut(const char* defaultsKey,
                                                               std::uint16_t defaultKey) {
    if (const auto stored =
            platform::Shortcut::stored(platform::Context::current().userDefaults(), defaultsKey))
        return {stored->keyCode, stored->modifierFlags};
    return {defaultKey, 0};
}

void unregisterReceiverHotKeys(std::vector<platform::HotKeyId>& hotKeys) {
    auto& context = platform::Context::current();
    if (!hotKeys.empty() && context.hasService<platform::GlobalHotKeys>())
        for (const auto id : hotKeys)
            context.service<platform::GlobalHotKeys>().unregisterHotKey(id);
    hotKeys.clear();
}

void breakReceiverShortcutBindings() {
    // The screenshot key goes with the receiver too; the shell binds it again on the next connection.
    static const char* const kKeys[] = {"WordShortcutKey", "TranslateShortcutKey", "SearchShortcutKey",
                                        "ChangeModeShortcutKey", "SnipShortcutKey"};
    auto& binder = platform::ShortcutBinder::sharedBinder();
    for (const char* key : kKeys)
        binder.breakBindingWithDefaultsKey(key);
}
