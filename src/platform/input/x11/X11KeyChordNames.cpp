#include "platform/input/x11/X11KeyChordNames.h"

#include "platform/input/x11/KeyChordTable.h"

#include <X11/keysym.h>
#include <algorithm>
#include <cctype>
#include <iterator>

namespace platform {
namespace {

struct KeyName {
    KeySym key;
    const char* name;
};

// Keys whose symbol name is not what their key cap says.
constexpr KeyName kNames[] = {
    {XK_Control_L, "Ctrl"}, {XK_Alt_L, "Alt"},      {XK_Shift_L, "Shift"},       {XK_Super_L, "Super"},
    {XK_Prior, "Page Up"},  {XK_Next, "Page Down"}, {XK_BackSpace, "Backspace"}, {XK_KP_Enter, "Enter"},
    {XK_Escape, "Esc"},     {XK_space, "Space"},
};

std::string nameOf(KeySym key) {
    const auto* known =
        std::find_if(std::begin(kNames), std::end(kNames), [&](const KeyName& n) { return n.key == key; });
    if (known != std::end(kNames)) return known->name;
    // Printable Latin-1 keys show their character as printed on the cap.
    if (key > XK_space && key <= XK_asciitilde)
        return std::string(1, static_cast<char>(std::toupper(static_cast<int>(key))));
    const char* name = XKeysymToString(key);
    return name ? name : "";
}

} // namespace

std::string X11KeyChordNames::chordText(std::uint16_t macKeyCode, std::uint64_t macFlags) const {
    const auto chord = KeyChordTable::translate(macKeyCode, macFlags);
    if (!chord) return {};
    std::string text;
    for (const KeySym modifier : chord->modifiers)
        text += nameOf(modifier) + "+";
    return text + nameOf(chord->key);
}

} // namespace platform
