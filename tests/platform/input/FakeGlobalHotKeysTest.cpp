#include "platform/input/FakeGlobalHotKeys.h"

#include "platform/input/MacKeySpace.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FakeGlobalHotKeys, ChordsAreHeldOnceAndMayBeGivenBackFromTheirOwnCallback) {
    FakeGlobalHotKeys hotKeys;
    hotKeys.takenElsewhere(mackey::F1, 0);
    EXPECT_EQ(hotKeys.registerHotKey(mackey::F1, 0, [] {}), 0u);
    int pressed = 0;
    HotKeyId id = 0;
    id = hotKeys.registerHotKey(mackey::S, macflag::Option, [&] {
        ++pressed;
        hotKeys.unregisterHotKey(id);
    });
    ASSERT_NE(id, 0u);
    EXPECT_EQ(hotKeys.registerHotKey(mackey::S, macflag::Option | macflag::NonCoalesced, [] {}), 0u);
    EXPECT_FALSE(hotKeys.press(mackey::S, 0));
    EXPECT_TRUE(hotKeys.press(mackey::S, macflag::Option));
    EXPECT_FALSE(hotKeys.press(mackey::S, macflag::Option));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(hotKeys.count(), 0u);
}
