#include "platform/input/x11/KeyChordTable.h"

#include "platform/input/MacKeySpace.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(KeyChordTable, TranslatesTheChordsTheAppTypes) {
    struct Case {
        std::uint16_t key;
        std::uint64_t flags;
        XChord chord;
    };
    const Case cases[] = {
        {mackey::V, macflag::Command, {XK_v, {XK_Control_L}}},
        {mackey::C, macflag::Command, {XK_c, {XK_Control_L}}},
        {mackey::B, macflag::Control, {XK_b, {XK_Control_L}}},
        {mackey::Tab, macflag::Command, {XK_Tab, {XK_Alt_L}}},
        {mackey::Tab, macflag::Command | macflag::Shift, {XK_Tab, {XK_Alt_L, XK_Shift_L}}},
        {mackey::Tab, 0, {XK_Tab, {}}},
        {mackey::LeftArrow, macflag::Command, {XK_Home, {}}},
        {mackey::RightArrow, macflag::Command, {XK_End, {}}},
        {mackey::UpArrow, macflag::Command, {XK_Home, {XK_Control_L}}},
        {mackey::DownArrow, macflag::Command, {XK_End, {XK_Control_L}}},
        {mackey::LeftArrow, macflag::Command | macflag::Shift, {XK_Home, {XK_Shift_L}}},
        {mackey::LeftArrow, 0, {XK_Left, {}}},
        // The browser's back and forward, as the key actions post them.
        {mackey::LeftArrow, macflag::Option, {XK_Left, {XK_Alt_L}}},
        {mackey::RightArrow, macflag::Option, {XK_Right, {XK_Alt_L}}},
        {mackey::Delete, macflag::NonCoalesced, {XK_BackSpace, {}}},
        {mackey::ForwardDelete, 0, {XK_Delete, {}}},
        {mackey::Return, 0, {XK_Return, {}}},
        {mackey::KeypadEnter, macflag::NonCoalesced, {XK_KP_Enter, {}}},
        {mackey::Escape, 0, {XK_Escape, {}}},
        {mackey::F1, 0, {XK_F1, {}}},
        {mackey::F2, 0, {XK_F2, {}}},
        {mackey::F3, 0, {XK_F3, {}}},
        {mackey::A, 0, {XK_a, {}}},
        {mackey::Z, macflag::Shift, {XK_z, {XK_Shift_L}}},
        {mackey::Zero, 0, {XK_0, {}}},
        {mackey::Nine, 0, {XK_9, {}}},
        {mackey::S, macflag::Option, {XK_s, {XK_Alt_L}}},
        // Command and Control both become Control, held once.
        {mackey::P, macflag::Control | macflag::Command, {XK_p, {XK_Control_L}}},
        {mackey::X,
         macflag::Command | macflag::Option | macflag::Shift | macflag::Control,
         {XK_x, {XK_Control_L, XK_Alt_L, XK_Shift_L}}},
        // Device and no-modifier bits are not modifiers.
        {mackey::V, macflag::Command | 0x800000 | 0x100 | 0x10000, {XK_v, {XK_Control_L}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " flags " + std::to_string(c.flags));
        const auto chord = KeyChordTable::translate(c.key, c.flags);
        ASSERT_TRUE(chord.has_value());
        EXPECT_EQ(chord->key, c.chord.key);
        EXPECT_EQ(chord->modifiers, c.chord.modifiers);
    }
}

TEST(KeyChordTable, KeysWithoutCounterpartGiveNothing) {
    for (std::uint16_t key : {10, 52, 54, 55, 56, 63, 255, 0xffff}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(KeyChordTable::translate(key, macflag::Command).has_value());
    }
}

TEST(KeyChordTable, EveryLetterAndDigitHasItsOwnKey) {
    const std::uint16_t letters[] = {
        mackey::A, mackey::B, mackey::C, mackey::D, mackey::E, mackey::F, mackey::G, mackey::H, mackey::I,
        mackey::J, mackey::K, mackey::L, mackey::M, mackey::N, mackey::O, mackey::P, mackey::Q, mackey::R,
        mackey::S, mackey::T, mackey::U, mackey::V, mackey::W, mackey::X, mackey::Y, mackey::Z};
    for (std::size_t i = 0; i < std::size(letters); ++i)
        EXPECT_EQ(KeyChordTable::translate(letters[i], 0)->key, XK_a + i) << "letter " << char('a' + i);
    const std::uint16_t digits[] = {mackey::Zero, mackey::One, mackey::Two,   mackey::Three, mackey::Four,
                                    mackey::Five, mackey::Six, mackey::Seven, mackey::Eight, mackey::Nine};
    for (std::size_t i = 0; i < std::size(digits); ++i)
        EXPECT_EQ(KeyChordTable::translate(digits[i], 0)->key, XK_0 + i) << "digit " << i;
}
