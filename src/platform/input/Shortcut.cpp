#include "platform/input/Shortcut.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/input/MacKeySpace.h"

#include <limits>
#include <utility>

namespace platform {

std::string Shortcut::modifierFlagsString() const {
    static constexpr std::pair<std::uint64_t, const char*> kGlyphs[] = {
        {macflag::Control, "⌃"}, {macflag::Option, "⌥"}, {macflag::Shift, "⇧"}, {macflag::Command, "⌘"}};
    std::string glyphs;
    for (const auto& [flag, glyph] : kGlyphs)
        if (modifierFlags & flag) glyphs += glyph;
    return glyphs;
}

std::optional<Shortcut> Shortcut::fromJson(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto key = value.find("keyCode");
    if (key == value.end() || !key->is_number_integer() || key->get<std::int64_t>() < 0 ||
        key->get<std::int64_t>() > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    const auto flags = value.find("modifierFlags");
    const bool hasFlags =
        flags != value.end() && flags->is_number_integer() && flags->get<std::int64_t>() >= 0;
    return Shortcut{static_cast<std::uint16_t>(key->get<std::int64_t>()),
                    hasFlags ? flags->get<std::uint64_t>() : 0};
}

std::optional<Shortcut> Shortcut::stored(const UserDefaults& defaults, const std::string& key) {
    const auto value = defaults.objectForKey(key);
    return value ? fromJson(*value) : std::nullopt;
}

} // namespace platform
