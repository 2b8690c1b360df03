// A key chord as the settings store keeps it: {"keyCode": n, "modifierFlags": m} in the macOS key space.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

class UserDefaults;

struct Shortcut {
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;

    bool operator==(const Shortcut&) const = default;

    // The modifiers as glyphs in the order recorders write them: "⌃" Control, "⌥" Option, "⇧" Shift,
    // "⌘" Command.
    std::string modifierFlagsString() const;

    nlohmann::json toJson() const { return {{"keyCode", keyCode}, {"modifierFlags", modifierFlags}}; }
    // None unless the value is an object with a key code that fits a key; missing flags read as none.
    static std::optional<Shortcut> fromJson(const nlohmann::json& value);
    // The shortcut stored (or registered as the default) under the key.
    static std::optional<Shortcut> stored(const UserDefaults& defaults, const std::string& key);
};

} // namespace platform
