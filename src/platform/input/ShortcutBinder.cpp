#include "platform/input/ShortcutBinder.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

namespace platform {
namespace {

GlobalHotKeys* hotKeys() {
    auto& context = Context::current();
    return context.hasService<GlobalHotKeys>() ? &context.service<GlobalHotKeys>() : nullptr;
}

} // namespace

ShortcutBinder::~ShortcutBinder() {
    for (auto& [key, binding] : bindings_)
        release(binding);
}

ShortcutBinder& ShortcutBinder::sharedBinder() {
    return Context::current().shared<ShortcutBinder>();
}

void ShortcutBinder::registerDefaultShortcuts(const nlohmann::json& defaults) {
    Context::current().userDefaults().registerDefaults(defaults);
}

void ShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) {
    auto& binding = bindings_[key];
    // X11 refuses a second grab of a chord, so the old one goes before the new one is asked for.
    release(binding);
    binding.action = std::make_shared<std::function<void()>>(std::move(action));
    grab(key, binding);
}

void ShortcutBinder::breakBindingWithDefaultsKey(const std::string& key) {
    auto it = bindings_.find(key);
    if (it == bindings_.end()) return;
    release(it->second);
    bindings_.erase(it);
}

void ShortcutBinder::storeShortcut(const std::string& key, const std::optional<Shortcut>& shortcut) {
    Context::current().userDefaults().setObject(key, shortcut ? shortcut->toJson() : nlohmann::json());
    auto it = bindings_.find(key);
    if (it == bindings_.end()) return;
    release(it->second);
    grab(key, it->second);
}

std::optional<Shortcut> ShortcutBinder::grabbedShortcut(const std::string& key) const {
    auto it = bindings_.find(key);
    if (it == bindings_.end() || it->second.hotKey == 0) return std::nullopt;
    return it->second.shortcut;
}

void ShortcutBinder::grab(const std::string& key, Binding& binding) {
    const auto shortcut = Shortcut::stored(Context::current().userDefaults(), key);
    if (!shortcut) return;
    GlobalHotKeys* keys = hotKeys();
    if (!keys) {
        Log::write("no global hot keys are installed; the shortcut of " + key + " does nothing");
        return;
    }
    // The press holds the action it was bound with, so a binding replaced from inside it stays intact.
    binding.hotKey = keys->registerHotKey(shortcut->keyCode, shortcut->modifierFlags,
                                          [action = binding.action] { (*action)(); });
    binding.shortcut = *shortcut;
}

void ShortcutBinder::release(Binding& binding) {
    if (binding.hotKey != 0)
        if (GlobalHotKeys* keys = hotKeys()) keys->unregisterHotKey(binding.hotKey);
    binding.hotKey = 0;
}

} // namespace platform
