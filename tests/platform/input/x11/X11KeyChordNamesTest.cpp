/*
 * Checks the text that chordText gives for Mac key codes and flags against a fixed table.
 */
#include "platform/input/x11/X11KeyChordNames.h"

#include "platform/input/MacKeySpace.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(X11KeyChordNames, NameTheKeysTheUserPressesOnTheDesktop) {
    struct Case {
        std::uint16_t key;
        std::uint64_t flags;
        std::string text;
    };
    // The text names the translated chord, so Command with the left arrow reads Home without a
    // modifier. Command and Control together give one Ctrl, and the unknown code 200 gives an
    // empty text, not a lone "Ctrl+".
    const Case cases[] = {
        {mackey::S, macflag::Option, "Alt+S"},
        {mackey::V, macflag::Command, "Ctrl+V"},
        {mackey::Q, macflag::Command | macflag::Control, "Ctrl+Q"},
        {mackey::Seven, macflag::Control | macflag::Shift, "Ctrl+Shift+7"},
        {mackey::LeftArrow, macflag::Command, "Home"},
        {mackey::Tab, macflag::Command, "Alt+Tab"},
        {mackey::F5, 0, "F5"},
        {mackey::PageUp, 0, "Page Up"},
        {mackey::Return, 0, "Return"},
        {mackey::Comma, macflag::Option, "Alt+,"},
        {200, macflag::Command, ""},
    };
    const X11KeyChordNames names;
    for (const auto& c : cases)
        EXPECT_EQ(names.chordText(c.key, c.flags), c.text) << c.key << " " << c.flags;
}
