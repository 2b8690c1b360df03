#include "platform/input/x11/KeyChordTable.h"

#include "platform/input/MacKeySpace.h"

#include <X11/keysym.h>
#include <algorithm>

namespace platform {
namespace {

struct KeyRow {
    std::uint16_t mac;
    KeySym key;
};

// Key positions of the ANSI keyboard to the keys that carry the same unshifted symbol; looking the
// symbol up in the current keyboard map then finds it wherever the user's layout puts it.
constexpr KeyRow kKeys[] = {
    {mackey::A, XK_a},
    {mackey::B, XK_b},
    {mackey::C, XK_c},
    {mackey::D, XK_d},
    {mackey::E, XK_e},
    {mackey::F, XK_f},
    {mackey::G, XK_g},
    {mackey::H, XK_h},
    {mackey::I, XK_i},
    {mackey::J, XK_j},
    {mackey::K, XK_k},
    {mackey::L, XK_l},
    {mackey::M, XK_m},
    {mackey::N, XK_n},
    {mackey::O, XK_o},
    {mackey::P, XK_p},
    {mackey::Q, XK_q},
    {mackey::R, XK_r},
    {mackey::S, XK_s},
    {mackey::T, XK_t},
    {mackey::U, XK_u},
    {mackey::V, XK_v},
    {mackey::W, XK_w},
    {mackey::X, XK_x},
    {mackey::Y, XK_y},
    {mackey::Z, XK_z},
    {mackey::Zero, XK_0},
    {mackey::One, XK_1},
    {mackey::Two, XK_2},
    {mackey::Three, XK_3},
    {mackey::Four, XK_4},
    {mackey::Five, XK_5},
    {mackey::Six, XK_6},
    {mackey::Seven, XK_7},
    {mackey::Eight, XK_8},
    {mackey::Nine, XK_9},
    {mackey::Equal, XK_equal},
    {mackey::Minus, XK_minus},
    {mackey::LeftBracket, XK_bracketleft},
    {mackey::RightBracket, XK_bracketright},
    {mackey::Quote, XK_apostrophe},
    {mackey::Semicolon, XK_semicolon},
    {mackey::Backslash, XK_backslash},
    {mackey::Comma, XK_comma},
    {mackey::Slash, XK_slash},
    {mackey::Period, XK_period},
    {mackey::Grave, XK_grave},
    {mackey::Return, XK_Return},
    {mackey::Tab, XK_Tab},
    {mackey::Space, XK_space},
    // The Mac's Delete key erases backwards; its forward delete is the desktop's Delete.
    {mackey::Delete, XK_BackSpace},
    {mackey::ForwardDelete, XK_Delete},
    {mackey::Escape, XK_Escape},
    {mackey::KeypadEnter, XK_KP_Enter},
    {mackey::Home, XK_Home},
    {mackey::End, XK_End},
    {mackey::PageUp, XK_Prior},
    {mackey::PageDown, XK_Next},
    {mackey::LeftArrow, XK_Left},
    {mackey::RightArrow, XK_Right},
    {mackey::UpArrow, XK_Up},
    {mackey::DownArrow, XK_Down},
    {mackey::F1, XK_F1},
    {mackey::F2, XK_F2},
    {mackey::F3, XK_F3},
    {mackey::F4, XK_F4},
    {mackey::F5, XK_F5},
    {mackey::F6, XK_F6},
    {mackey::F7, XK_F7},
    {mackey::F8, XK_F8},
    {mackey::F9, XK_F9},
    {mackey::F10, XK_F10},
    {mackey::F11, XK_F11},
    {mackey::F12, XK_F12},
};

// Command chords whose action has another chord on the desktop. `command` is what the Command modifier
// becomes (NoSymbol: nothing); any other modifier of the chord is kept.
struct CommandRow {
    std::uint16_t mac;
    KeySym key;
    KeySym command;
};
constexpr CommandRow kCommandChords[] = {
    {mackey::Tab, XK_Tab, XK_Alt_L},           // switch application
    {mackey::LeftArrow, XK_Home, NoSymbol},    // start of the line
    {mackey::RightArrow, XK_End, NoSymbol},    // end of the line
    {mackey::UpArrow, XK_Home, XK_Control_L},  // start of the document
    {mackey::DownArrow, XK_End, XK_Control_L}, // end of the document
};

// Every other Command chord is the desktop's Control chord (copy, paste, select all, ...).
struct ModifierRow {
    std::uint64_t flag;
    KeySym key;
};
constexpr ModifierRow kModifiers[] = {
    {macflag::Command, XK_Control_L},
    {macflag::Control, XK_Control_L},
    {macflag::Option, XK_Alt_L},
    {macflag::Shift, XK_Shift_L},
};

void addModifier(std::vector<KeySym>& modifiers, KeySym key) {
    if (key != NoSymbol && std::find(modifiers.begin(), modifiers.end(), key) == modifiers.end())
        modifiers.push_back(key);
}

} // namespace

std::optional<XChord> KeyChordTable::translate(std::uint16_t macKeyCode, std::uint64_t macFlags) {
    auto row = std::find_if(std::begin(kKeys), std::end(kKeys),
                            [&](const KeyRow& r) { return r.mac == macKeyCode; });
    if (row == std::end(kKeys)) return std::nullopt;
    XChord chord{row->key, {}};
    const CommandRow* special = nullptr;
    if (macFlags & macflag::Command) {
        auto it = std::find_if(std::begin(kCommandChords), std::end(kCommandChords),
                               [&](const CommandRow& r) { return r.mac == macKeyCode; });
        if (it != std::end(kCommandChords)) special = it;
    }
    if (special) chord.key = special->key;
    for (const auto& modifier : kModifiers) {
        if (!(macFlags & modifier.flag)) continue;
        const bool replaced = special && modifier.flag == macflag::Command;
        addModifier(chord.modifiers, replaced ? special->command : modifier.key);
    }
    return chord;
}

std::optional<std::uint16_t> KeyChordTable::macKeyCode(KeySym key) {
    auto row =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyRow& r) { return r.key == key; });
    if (row == std::end(kKeys)) return std::nullopt;
    return row->mac;
}

} // namespace platform
