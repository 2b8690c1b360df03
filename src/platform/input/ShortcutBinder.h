// Binds settings keys to actions through the global hot keys: each key holds one action, pressed by the
// shortcut stored under the key (or its registered default). The last binding of a key wins, and
// whichever side breaks it removes it, because two callers may share a key ("EscShortcutKey").
#pragma once

#include "platform/input/GlobalHotKeys.h"
#include "platform/input/Shortcut.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class ShortcutBinder {
public:
    ShortcutBinder() = default;
    ShortcutBinder(const ShortcutBinder&) = delete;
    ShortcutBinder& operator=(const ShortcutBinder&) = delete;
    ~ShortcutBinder();

    static ShortcutBinder& sharedBinder();

    // Each value of the object is a shortcut's JSON, read for keys the user never set.
    void registerDefaultShortcuts(const nlohmann::json& defaults);

    // Binds the key's shortcut to the action, in place of the key's earlier action. A key without a
    // shortcut, or whose chord cannot be had, keeps the action for a later shortcut and grabs nothing.
    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action);
    // Drops the key's action and gives its chord back; an unbound key is ignored.
    void breakBindingWithDefaultsKey(const std::string& key);
    // Stores the key's new shortcut (none removes it, so the default applies again) and rebinds a bound key.
    void storeShortcut(const std::string& key, const std::optional<Shortcut>& shortcut);

    bool isBound(const std::string& key) const { return bindings_.count(key) != 0; }
    // The chord the key holds at the moment, if any.
    std::optional<Shortcut> grabbedShortcut(const std::string& key) const;

private:
    struct Binding {
        std::shared_ptr<std::function<void()>> action;
        HotKeyId hotKey = 0;
        Shortcut shortcut;
    };
    void grab(const std::string& key, Binding& binding);
    static void release(Binding& binding);

    std::map<std::string, Binding> bindings_;
};

} // namespace platform
