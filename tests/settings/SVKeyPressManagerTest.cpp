#include "KeyActionTestBed.h"
#include "core/SVMouseInfoItem.h"
#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

using keyactiontest::Log;
using keyactiontest::TestBed;

const Log kTyping = {"open mic", "voice 33"};
const Log kTypingEnd = {"close mic", "voice 34"};

TEST(KeyActionLookup, TheSwitchedOffProductIgnoresEveryPressAndKeepsTheLastAction) {
    TestBed bed;
    bed.setLayout({{"voice_key", "sk", "Action_ENTER"}});
    bed.user().setKeyAction(19);
    bed.user().setProductCode("260");
    bed.user().setFuncSwitch(false);
    bed.runner().handlePressKeyEvent(1, 3);
    EXPECT_EQ(bed.user().keyAction(), 19u);
    EXPECT_TRUE(bed.log.empty());
    bed.user().setFuncSwitch(true);
    bed.runner().handlePressKeyEvent(1, 3);
    EXPECT_EQ(bed.user().keyAction(), 13u);
    EXPECT_EQ(bed.log, (Log{"voice 50"}));
}

TEST(KeyActionLookup, OfTwoMarkedActionsTheLaterInTheLayoutRuns) {
    TestBed bed;
    bed.setLayout({{"search_key", "dk", "Action_ENTER"},
                   {"search_key", "dk", "Action_DPI"},
                   {"search_key", "dk", "Action_OM_AI", "", false},
                   {"search_key", "sk", "Action_GPT"},
                   {"voice_key", "dk", "Action_LockScreen"}});
    bed.runner().handlePressKeyEvent(2, 4);
    EXPECT_EQ(bed.user().keyAction(), 17u);
    EXPECT_EQ(bed.everything(), (Log{"dpi 1"}));
}

TEST(KeyActionLookup, APressWithoutAChosenActionStoresOperationZero) {
    TestBed bed;
    bed.setLayout({{"voice_key", "lk", "Action_ENTER", "", false}});
    bed.user().setKeyAction(13);
    bed.runner().handlePressKeyEvent(4, 3);
    EXPECT_EQ(bed.user().keyAction(), 0u);
    EXPECT_TRUE(bed.everything().empty());
}

TEST(VoiceActions, ARunningVoiceInputIgnoresAnotherVoiceActionUntilItEnds) {
    TestBed bed;
    bed.setLayout({{"voice_key", "sk", "Action_VI"}, {"search_key", "sk", "Action_VS"}});
    bed.runner().handlePressKeyEvent(1, 3);
    bed.runner().handlePressKeyEvent(1, 4);
    EXPECT_EQ(bed.log, kTyping);
    EXPECT_EQ(bed.runner().lastPressType(), 33);
    bed.runner().handlePressKeyEvent(1, 3);
    bed.runner().handlePressKeyEvent(1, 4);
    EXPECT_EQ(bed.log, (Log{"open mic", "voice 33", "close mic", "voice 34", "open mic", "voice 35"}));
}

TEST(VoiceActions, AVoiceInputThatEndedByItselfNoLongerBlocksTheOthers) {
    TestBed bed;
    bed.setLayout({{"voice_key", "sk", "Action_VI"}, {"search_key", "sk", "Action_VS"}});
    bed.runner().handlePressKeyEvent(1, 3);
    // The recognition timed out: no key action ended it.
    bed.voice.setHadStart(false);
    bed.runner().handlePressKeyEvent(1, 4);
    EXPECT_EQ(bed.log, (Log{"open mic", "voice 33", "open mic", "voice 35"}));
}

TEST(VoiceActions, HoldToTalkOpensAtTheThresholdAndClosesOnRelease) {
    TestBed bed;
    bed.setLayout({{"center_key", "lk", "Action_VI"}});
    bed.runner().startCenterMouseMonitor();
    bed.button(true);
    bed.context.loop.advance(1.0);
    EXPECT_EQ(bed.log, kTyping);
    bed.context.loop.advance(2.0);
    bed.button(false);
    EXPECT_EQ(bed.log, (Log{"open mic", "voice 33", "close mic", "voice 34"}));
    EXPECT_EQ(bed.runner().lastPressType(), 0);
}

TEST(VoiceActions, TheModeSwitchOnALongPressSwitchesTwice) {
    TestBed bed;
    bed.setLayout({{"M_key", "lk", "Action_VI_VT_CHANGE"}});
    bed.runner().handlePressKeyEvent(3, 6);
    bed.runner().handlePressKeyEvent(4, 6);
    EXPECT_EQ(bed.log, (Log{"tip 切换到翻译模式 laserPen_icon-7", "tip 切换到打字模式 laserPen_icon-6"}));
    EXPECT_FALSE(bed.voice.isTranslate());
}

TEST(VoiceActions, TypingOrTranslationFollowsTheVoiceMode) {
    TestBed bed;
    bed.setLayout({{"AI_key", "sk", "Action_VI_VT"}});
    bed.voice.setIsTranslate(true);
    bed.runner().handlePressKeyEvent(1, 7);
    bed.runner().handlePressKeyEvent(1, 7);
    EXPECT_EQ(bed.log, (Log{"open mic", "voice 37", "close mic", "voice 38"}));
}

// The default voice key of one receiver family: a long press of the centre key without a chosen action.
struct DefaultVoiceCase {
    const char* name;
    std::int64_t key = 2;
    std::uint64_t deviceType = 3;
    std::int64_t chipPlan = 2;
    const char* sno = "SN1";
    bool connected = true;
    bool translate = false;
    Log reported;
};

const Log kDefaultTyping = {"open mic", "voice 33", "close mic", "voice 34"};
const DefaultVoiceCase kDefaultVoiceCases[] = {
    {"OpensAndClosesTyping", 2, 3, 2, "SN1", true, false, kDefaultTyping},
    {"OpensAndClosesTranslation",
     2,
     3,
     2,
     "SN1",
     true,
     true,
     {"open mic", "voice 37", "close mic", "voice 38"}},
    {"NotOnAnotherKey", 3, 3, 2, "SN1", true, false, {}},
    {"NotOnAnotherDeviceType", 2, 1, 2, "SN1", true, false, {}},
    {"NotOnAnotherChipPlan", 2, 3, 6, "SN1", true, false, {}},
    {"NotWithoutASerialNumber", 2, 3, 2, "", true, false, {}},
    {"NotWhileDisconnected", 2, 3, 2, "SN1", false, false, {}},
};

class EachDefaultVoiceCase : public testing::TestWithParam<DefaultVoiceCase> {};

TEST_P(EachDefaultVoiceCase, RunsOnlyOnItsReceivers) {
    const auto& c = GetParam();
    TestBed bed;
    bed.user().setMouseIsConnect(c.connected);
    bed.user().mouseInfoItem().setDeviceType(c.deviceType);
    bed.user().setChipPlan(c.chipPlan);
    bed.user().setSno(std::string(c.sno));
    bed.voice.setIsTranslate(c.translate);
    bed.runner().handlePressKeyEvent(1, c.key);
    bed.runner().handlePressKeyEvent(3, c.key);
    bed.runner().handlePressKeyEvent(4, c.key);
    // A release with no recognition running has nothing to close.
    bed.runner().handlePressKeyEvent(4, c.key);
    EXPECT_EQ(bed.log, c.reported);
}

INSTANTIATE_TEST_SUITE_P(DefaultVoiceKey, EachDefaultVoiceCase, testing::ValuesIn(kDefaultVoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyOutput, APasteOnALongPressPastesAtTheThresholdAndAtTheRelease) {
    TestBed bed;
    bed.user().setCompatibleModeSwitch(false);
    bed.setLayout({{"center_key", "lk", "Action_paste"}});
    bed.runner().startCenterMouseMonitor();
    bed.button(true);
    bed.context.loop.advance(1.5);
    bed.button(false);
    EXPECT_EQ(bed.posts(), (Log{"post 9 0x100000", "post 9 0x100000"}));
}

TEST(KeyOutput, TheDpiStepAfterTheLastIsTheFirst) {
    TestBed bed;
    bed.setLayout({{"dpi_set", "sk", "Action_DPI"}});
    bed.user().mouseInfoItem().setDpi(3);
    bed.runner().handlePressKeyEvent(1, 1);
    bed.user().mouseInfoItem().setDpi(2);
    bed.runner().handlePressKeyEvent(1, 1);
    EXPECT_EQ(bed.log, (Log{"dpi 0", "dpi 3"}));
}

TEST(KeyOutput, ArgumentActionsWithoutAnArgumentDoNothing) {
    TestBed bed;
    bed.setLayout({{"voice_key", "sk", "Action_SK"},
                   {"search_key", "sk", "Action_OW"},
                   {"translate_key", "sk", "Action_OF"},
                   {"M_key", "sk", "Action_OFJ"},
                   {"AI_key", "sk", "Action_FT"}});
    for (std::int64_t key = 3; key <= 7; ++key)
        bed.runner().handlePressKeyEvent(1, key);
    EXPECT_TRUE(bed.everything().empty());
}

TEST(KeyOutput, ScreenshotTranslationNeedsItsSwitchAndADevice) {
    TestBed bed;
    bed.setLayout({{"translate_key", "sk", "Action_ST"}});
    bed.runner().handlePressKeyEvent(1, 5);
    bed.user().setMouseIsConnect(true);
    bed.user().setScreenshotsTranslateSwitch(false);
    bed.runner().handlePressKeyEvent(1, 5);
    EXPECT_TRUE(bed.log.empty());
}

class RepeatingDelete : public testing::Test {
protected:
    RepeatingDelete() {
        bed.user().setCompatibleModeSwitch(false);
        bed.setLayout({{"center_key", "sk", "DEL_OPT"},
                       {"center_key", "dk", "DEL_OPT"},
                       {"center_key", "lk", "DEL_OPT"},
                       {"voice_key", "sk", "Action_ENTER"}});
        bed.runner().startCenterMouseMonitor();
    }
    std::size_t deletions() const { return bed.keys.posts().size() / 2; }
    // Holds the button past the threshold and lets `then` seconds more pass.
    void holdLong(double then) {
        bed.button(true);
        bed.context.loop.advance(1.0 + then);
    }

    TestBed bed;
};

TEST_F(RepeatingDelete, DeletesEveryTenthOfASecondFromATenthAfterTheThresholdUntilRelease) {
    holdLong(0.099);
    EXPECT_EQ(deletions(), 0u);
    bed.context.loop.advance(0.001);
    EXPECT_EQ(deletions(), 1u);
    bed.context.loop.advance(0.45);
    EXPECT_EQ(deletions(), 5u);
    bed.button(false);
    bed.context.loop.advance(1.0);
    EXPECT_EQ(deletions(), 5u);
    EXPECT_EQ(bed.posts().front(), "post 51 0x100");
}

TEST_F(RepeatingDelete, ASingleOrDoublePressDeletesOnce) {
    bed.button(true);
    bed.button(false);
    bed.context.loop.advance(1.0);
    EXPECT_EQ(deletions(), 1u);
    bed.button(true);
    bed.button(false);
    bed.button(true);
    bed.button(false);
    bed.context.loop.advance(1.0);
    EXPECT_EQ(deletions(), 2u);
}

TEST_F(RepeatingDelete, StopsAtTheNextButtonDown) {
    holdLong(0.25);
    // The release was lost; the next down comes.
    bed.button(true);
    bed.context.loop.advance(0.3);
    EXPECT_EQ(deletions(), 2u);
}

TEST_F(RepeatingDelete, StopsAtADeviceKeyPress) {
    holdLong(0.25);
    bed.runner().handlePressKeyEvent(1, 3);
    bed.context.loop.advance(1.0);
    EXPECT_EQ(deletions(), 2u);
    EXPECT_EQ(bed.log, (Log{"voice 50"}));
}

TEST_F(RepeatingDelete, StopsWhenTheMouseGoesAway) {
    for (const char* name : {"kUSBRemoveNotification", "kBleDisConnectNotification"}) {
        SCOPED_TRACE(name);
        bed.keys.clear();
        holdLong(0.25);
        bed.context.notificationCenter().post(name);
        bed.context.loop.advance(1.0);
        EXPECT_EQ(deletions(), 2u);
        bed.button(false);
    }
}

} // namespace
