#include "core/SVUserInfoData.h"
#include "device/usb/SVHidCommandManager.h"
#include "voice/VoiceKeyTestBed.h"

#include <gtest/gtest.h>

namespace {

using voicetest::VoiceKeyBed;

struct Step {
    enum Kind { Press, Wait, Final, Partial } kind;
    std::int64_t code = 0;
    double seconds = 0;
    std::string text;
};
Step press(std::int64_t code) {
    return {Step::Press, code, 0, {}};
}
Step wait(double seconds) {
    return {Step::Wait, 0, seconds, {}};
}
Step final(std::string text) {
    return {Step::Final, 0, 0, std::move(text)};
}
Step partial(std::string text) {
    return {Step::Partial, 0, 0, std::move(text)};
}

struct SessionCase {
    const char* name;
    std::vector<Step> steps;
    int begins, ends, cancels;
    std::int64_t pressType;
    bool hadStart;
    bool popupShown;
    std::vector<std::string> outputs;
    std::vector<std::string> matched = {};
};

void run(VoiceKeyBed& bed, const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        switch (step.kind) {
        case Step::Press:
            bed.press(step.code);
            break;
        case Step::Wait:
            bed.context.loop.advance(step.seconds);
            break;
        case Step::Final:
            bed.client.deliver(step.text, true);
            break;
        case Step::Partial:
            bed.client.deliver(step.text, false);
            break;
        }
    }
}

const SessionCase kSessions[] = {
    {"FirstPressAfterLaunchIsAccepted", {press(33)}, 1, 0, 0, 33, true, true, {}},
    {"PressesLessThanTheGapApartStayRefused",
     {press(33), wait(0.1), press(34), wait(1.3), press(33), wait(0.1), press(34), wait(1.3), press(33)},
     1,
     1,
     0,
     33,
     false,
     true,
     {}},
    {"APressTheGapAfterThePreviousIsAccepted",
     {press(33), wait(0.1), press(34), wait(1.4), press(33)},
     2,
     1,
     0,
     33,
     true,
     true,
     {}},
    {"ATranslationKeyDuringTypingStartsNothingAndRoutesAsTranslation",
     {press(33), wait(0.5), press(37), wait(0.5), press(38), wait(0.5), final("你好")},
     1,
     1,
     0,
     0,
     false,
     false,
     {}},
    {"ACommandKeyHeldTooShortlyCancels",
     {press(35), wait(1.4), press(36), final("打开文件。")},
     1,
     0,
     1,
     0,
     false,
     false,
     {}},
    {"ACommandKeyHeldLongEnoughRunsTheCommand",
     {press(35), wait(1.6), press(36), wait(0.3), final("打开。文件!")},
     1,
     1,
     0,
     0,
     false,
     false,
     {},
     {"打开文件"}},
    {"AFinalResultWithTheKeyHeldEndsWithoutOutput",
     {press(33), partial("你"), final("你好"), press(34)},
     1,
     0,
     0,
     34,
     false,
     false,
     {}},
    {"AFinalResultAfterKeyUpIsDeliveredAndTheTimeOutThenDoesNothing",
     {press(33), wait(0.2), partial("你"), press(34), wait(1.5), final("你好"), wait(2)},
     1,
     1,
     0,
     0,
     false,
     false,
     {"你好"}},
    {"WithoutAFinalResultThePopupClosesAndALateResultOnlyClosesIt",
     {press(33), wait(0.2), press(34), wait(3), final("你好")},
     1,
     1,
     0,
     0,
     false,
     false,
     {}},
    {"AKeyUpWithNothingRunningOnlyClosesThePopup", {press(34), press(34)}, 0, 0, 0, 34, false, false, {}},
};

class Sessions : public ::testing::TestWithParam<SessionCase> {};

TEST_P(Sessions, EndAsThePressesSay) {
    const auto& c = GetParam();
    VoiceKeyBed bed;
    run(bed, c.steps);
    EXPECT_EQ(bed.client.begins, c.begins);
    EXPECT_EQ(bed.client.ends, c.ends);
    EXPECT_EQ(bed.client.cancels, c.cancels);
    EXPECT_EQ(bed.controller.pressType(), c.pressType);
    EXPECT_EQ(bed.controller.hadStart(), c.hadStart);
    EXPECT_EQ(bed.popupShown(), c.popupShown);
    EXPECT_EQ(bed.controller.outputs, c.outputs);
    EXPECT_EQ(bed.controller.matched, c.matched);
}

INSTANTIATE_TEST_SUITE_P(VoiceKey, Sessions, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceKey, ARefusedPressSaysSoResetsTheKeyOnceAndClosesAStreamingMicrophone) {
    VoiceKeyBed bed;
    SVHidCommandManager::sharedInstance().setIsStartVoice(true);
    run(bed, {press(33), wait(0.1), press(34), wait(0.2), press(33)});
    EXPECT_EQ(bed.popupText(), "点击太快了");
    EXPECT_TRUE(bed.controller.isResetKey());
    EXPECT_EQ(bed.mouse.resets, 1);
    EXPECT_EQ(bed.mouse.closedMic, 1);
    bed.context.loop.advance(0.3);
    EXPECT_FALSE(bed.popupShown());
    // A second refusal within the throttle's interval sends its reset at the interval's end.
    run(bed, {press(34), wait(0.2), press(33), wait(1.5)});
    EXPECT_EQ(bed.mouse.resets, 2);
}

TEST(VoiceKey, ABeginIsAnnouncedAndAnEndOrCancelToo) {
    VoiceKeyBed bed;
    std::vector<std::string> seen;
    auto& center = bed.context.notificationCenter();
    auto start = center.addObserver("ASRStartNotification", [&](const auto&) { seen.push_back("start"); });
    auto finish = center.addObserver("ASRFinishNotification", [&](const auto&) { seen.push_back("finish"); });
    run(bed, {press(33), press(34), wait(2), press(35), wait(0.5), press(36)});
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "finish", "start", "finish"}));
}

TEST(VoiceKey, TheNoSpeechTipNeedsAnOpenSocketAndNoTextYet) {
    struct Case {
        bool socketOpen;
        const char* partialText;
        bool tip;
    };
    for (const Case& c : {Case{true, "", true}, Case{false, "", false}, Case{true, "你", false}}) {
        VoiceKeyBed bed;
        if (c.socketOpen) bed.client.openSocket();
        bed.press(33);
        if (*c.partialText) bed.client.deliver(c.partialText, false);
        bed.context.loop.advance(4.9);
        EXPECT_NE(bed.popupText(), "没有听到您说话，请按语音键重说");
        bed.context.loop.advance(0.1);
        EXPECT_EQ(bed.popupText() == "没有听到您说话，请按语音键重说", c.tip)
            << c.socketOpen << c.partialText;
        EXPECT_TRUE(bed.controller.hadStart());
    }
}

TEST(VoiceKey, AResultWithThePopupClosedGoesOnOnlyForTheAssistantKeyOfItsModels) {
    struct Case {
        const char* product;
        std::uint64_t keyAction;
        bool delivered;
    };
    for (const Case& c : {Case{"209", 18, true}, Case{"41", 18, true}, Case{"285", 18, true},
                          Case{"100", 18, false}, Case{"209", 5, false}}) {
        VoiceKeyBed bed;
        auto& user = SVUserInfoData::sharedInstance();
        user.setProductCode(c.product);
        user.setKeyAction(c.keyAction);
        bed.press(33);
        bed.press(34);
        bed.popup.dismissSpeechView();
        bed.client.deliver("你好", true);
        EXPECT_EQ(bed.controller.outputs.size(), c.delivered ? 1u : 0u) << c.product << " " << c.keyAction;
    }
}

TEST(VoiceKey, AFailedResultClosesThePopupAndIsDropped) {
    VoiceKeyBed bed;
    run(bed, {press(33), press(34)});
    bed.client.deliver("你好", true, false);
    EXPECT_FALSE(bed.popupShown());
    EXPECT_TRUE(bed.controller.outputs.empty());
}

TEST(VoiceKey, ModeSwitchesSetTheRunningCodeAndTellTheUser) {
    VoiceKeyBed bed;
    bed.press(30);
    EXPECT_EQ(bed.controller.pressType(), 33);
    bed.press(31);
    EXPECT_EQ(bed.controller.pressType(), 37);
    EXPECT_EQ(bed.popup.tips,
              (std::vector<std::pair<std::string, std::string>>{{"切换到打字模式", "laserPen_icon-6"},
                                                                {"切换到翻译模式", "laserPen_icon-7"}}));
    EXPECT_EQ(bed.client.begins, 0);
}

TEST(VoiceKey, EnterIsTypedByTheMouseInCompatibleModeElsePosted) {
    VoiceKeyBed bed;
    auto& user = SVUserInfoData::sharedInstance();
    user.setCompatibleModeSwitch(true);
    bed.press(50);
    EXPECT_EQ(bed.mouse.keys, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 40}}));
    EXPECT_TRUE(bed.keys().posts().empty());
    user.setCompatibleModeSwitch(false);
    bed.press(50);
    ASSERT_EQ(bed.keys().posts().size(), 2u);
    EXPECT_EQ(bed.keys().posts()[0], (platform::FakeKeyPoster::Post{76, true, 0x100}));
    EXPECT_EQ(bed.mouse.keys.size(), 1u);
}

TEST(VoiceKey, ProductWithItsFunctionSwitchOffIgnoresEveryCode) {
    VoiceKeyBed bed;
    auto& user = SVUserInfoData::sharedInstance();
    user.setProductCode("260");
    user.setFuncSwitch(false);
    user.setCompatibleModeSwitch(true);
    for (std::int64_t code : {30, 33, 50, 51, 70})
        bed.press(code);
    EXPECT_EQ(bed.client.begins, 0);
    EXPECT_TRUE(bed.mouse.keys.empty());
    EXPECT_EQ(bed.controller.pressType(), 0);
}

} // namespace
