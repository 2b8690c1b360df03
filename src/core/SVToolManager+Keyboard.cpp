// The tool manager's typing: pasting through the general pasteboard, recorded shortcuts, copying the
// selection, and the key-name and character-code conversions.
#include "General/QZKit/QZPasteboard.h"
#include "core/SVDesktopKeyReport.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/Pasteboard.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

namespace {

namespace mackey = platform::mackey;
namespace macflag = platform::macflag;

constexpr double kCopyDelay = 0.1;

struct ModifierSymbol {
    const char* symbol;
    std::uint64_t flag;
};
constexpr ModifierSymbol kModifierSymbols[] = {
    {"⇧", macflag::Shift},
    {"⌃", macflag::Control},
    {"⌘", macflag::Command},
    {"⌥", macflag::Option},
};

// Key names and their usages on the HID Keyboard/Keypad page, in the order they are searched.
struct KeyUsage {
    const char* name;
    std::int64_t usage;
};
constexpr KeyUsage kKeyUsages[] = {
    {"a", 4},  {"b", 5},  {"c", 6},  {"d", 7},  {"e", 8},  {"f", 9},  {"g", 10}, {"h", 11},
    {"i", 12}, {"j", 13}, {"k", 14}, {"l", 15}, {"m", 16}, {"n", 17}, {"o", 18}, {"p", 19},
    {"q", 20}, {"r", 21}, {"s", 22}, {"t", 23}, {"u", 24}, {"v", 25}, {"w", 26}, {"x", 27},
    {"y", 28}, {"z", 29}, {"1", 30}, {"2", 31}, {"3", 32}, {"4", 33}, {"5", 34}, {"6", 35},
    {"7", 36}, {"8", 37}, {"9", 38}, {"0", 39}, {"/", 56}, {":", 51}, {".", 55}, {"-", 45},
};

std::uint64_t modifierFlags(const std::string& symbols) {
    std::uint64_t flags = 0;
    for (std::size_t i = 0; i < symbols.size();) {
        // One character at a time: its UTF-8 length follows from its lead byte.
        const unsigned char lead = static_cast<unsigned char>(symbols[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = symbols.substr(i, length);
        for (const auto& modifier : kModifierSymbols)
            if (character == modifier.symbol) flags |= modifier.flag;
        i += length;
    }
    return flags;
}

// The integer value of a JSON member given as a number or as text; none when it is neither. Numbers too
// large for 64 bits saturate, as they would when read from text.
std::optional<std::int64_t> keyCodeValue(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) return std::nullopt;
        return number >= 0x1p63    ? INT64_MAX
               : number <= -0x1p63 ? INT64_MIN
                                   : static_cast<std::int64_t>(number);
    }
    if (value.is_string()) return platform::integerValue(value.get<std::string>());
    return std::nullopt;
}

} // namespace

void SVToolManager::copyAndPaste(const std::string& text) {
    // Unlike the kit's operation, an empty text is written too: the paste then replaces a selection in the
    // focused application with nothing, as the user's own empty result asks.
    auto& pasteboard = platform::Context::current().service<platform::Pasteboard>();
    pasteboard.clear();
    if (!pasteboard.setString(text)) return;
    postKeyboardEvent(mackey::V, true, macflag::Command);
}

void SVToolManager::handleShortcut(const std::string& shortcutJSON) {
    const auto shortcut = nlohmann::json::parse(shortcutJSON, nullptr, false);
    const auto keyCode = shortcut.is_object() && shortcut.contains("keyCode")
                             ? keyCodeValue(shortcut["keyCode"])
                             : std::optional<std::int64_t>();
    if (!keyCode) {
        platform::Log::write("handleShortcut: not a recorded shortcut, nothing typed: " + shortcutJSON);
        return;
    }
    const auto symbols = shortcut.value("modifierFlagsString", nlohmann::json());
    const std::uint64_t flags = symbols.is_string() ? modifierFlags(symbols.get<std::string>()) : 0;
    postKeyboardEvent(static_cast<std::uint16_t>(*keyCode), true, flags);
}

void SVToolManager::getText(std::function<void(const std::string&)> callback) {
    auto& context = platform::Context::current();
    auto& pasteboard = context.service<platform::Pasteboard>();
    const auto remembered = pasteboard.firstString();
    pasteboard.clear();
    if (SVUserInfoData::sharedInstance().compatibleModeSwitch())
        SVDesktopKeyReport::send(SVDesktopChord::Copy);
    else
        postKeyboardEvent(mackey::C, true, macflag::Command);
    context.runLoop().after(kCopyDelay, [remembered, callback = std::move(callback)] {
        const auto copied = platform::Context::current().service<platform::Pasteboard>().firstString();
        if (copied && isHaveText(*copied)) {
            if (callback) callback(*copied);
            return;
        }
        QZPasteboard::qz_generalPasteboardSetString(remembered);
    });
}

std::int64_t SVToolManager::keyCodeForString(const std::string& text) {
    icu::UnicodeString lower = icu::UnicodeString::fromUTF8(text);
    lower.toLower();
    std::string name;
    lower.toUTF8String(name);
    for (const auto& row : kKeyUsages)
        if (name == row.name) return row.usage;
    return 0;
}

std::string SVToolManager::convertASCII(const std::string& text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::string numbers;
    for (int32_t i = 0; i < units.length(); ++i)
        numbers += std::to_string(units.charAt(i)) + " ";
    return numbers;
}
