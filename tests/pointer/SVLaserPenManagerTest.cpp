#include "PointerTestBed.h"
#include "core/HNLLocalizedString.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/Shortcut.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using pointertest::Calls;
using pointertest::PointerBed;

namespace {

std::string tipOf(const char* text, const char* image) {
    return std::string("tip ") + HNLLocalizedString::hnlAppLocalizedString(text) + " " + image;
}

nlohmann::json switches(bool spotlight, bool lightSpot, bool magnifier, bool pen) {
    return {{"laserPenHighlightedSwitchKey", spotlight},
            {"laserPenDigitalLightSpotSwitchKey", lightSpot},
            {"laserPenZoomInSwitchKey", magnifier},
            {"laserPenDrawSwitchKey", pen}};
}

struct CycleCase {
    const char* name;
    nlohmann::json stored;
    std::int64_t initialMode;
    std::vector<std::int64_t> modesAfterSteps;
};

} // namespace

TEST(SVLaserPenManagerCycle, ModeKeyWalksTheEnabledModes) {
    const CycleCase cases[] = {
        {"all on", switches(true, true, true, true), 1, {2, 3, 4, 0, 1, 2}},
        {"light spot off", switches(true, false, true, true), 1, {3, 4, 0, 1}},
        {"pen then hard laser", switches(false, false, false, true), 4, {0, 4, 0}},
        {"only light spot", switches(false, true, false, false), 2, {0, 2, 0}},
        {"all off", switches(false, false, false, false), 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointerBed bed(c.stored);
        EXPECT_EQ(bed.manager->laserPenStatus(), c.initialMode);
        for (std::int64_t mode : c.modesAfterSteps) {
            bed.manager->changeLaserPenStatus(false);
            EXPECT_EQ(bed.manager->laserPenStatus(), mode);
            EXPECT_EQ(bed.manager->laserPenIndex(), mode == 0 ? 4 : mode - 1);
        }
    }
}

TEST(SVLaserPenManagerCycle, StepTellsTheDeviceShowsTheTipAndClosesThePenUnlessPen) {
    PointerBed bed(switches(true, true, false, true));
    bed.calls.clear();
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.calls, (Calls{"hideHighlighted", "dismissZoom", "endDraw", "quit mouse", "close laser",
                                tipOf("数码光点", "laserPen_icon-4"), "mode 2", "endDraw"}));
    bed.calls.clear();
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.calls, (Calls{"hideHighlighted", "dismissZoom", "endDraw", "quit mouse", "close laser",
                                tipOf("画笔", "laserPen_icon-5"), "mode 4"}));
    bed.calls.clear();
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.calls,
              (Calls{"endStroke", "close laser", tipOf("硬激光", "laserPen_icon-1"), "mode 0", "endDraw"}));
}

TEST(SVLaserPenManagerCycle, TipsNameEveryMode) {
    PointerBed bed;
    const std::vector<std::string> expected{
        tipOf("数码光点", "laserPen_icon-4"), tipOf("放大镜", "laserPen_icon-3"),
        tipOf("画笔", "laserPen_icon-5"), tipOf("硬激光", "laserPen_icon-1"),
        tipOf("突出显示", "laserPen_icon-9")};
    for (const auto& tip : expected) {
        bed.calls.clear();
        bed.manager->changeLaserPenStatus(false);
        EXPECT_EQ(std::count(bed.calls.begin(), bed.calls.end(), tip), 1) << tip;
    }
}

TEST(SVLaserPenManagerCycle, InitialStepKeepsTheSlotSendsTheModeAndShowsNoTip) {
    PointerBed bed(switches(false, true, true, true));
    EXPECT_EQ(bed.manager->laserPenStatus(), 2);
    bed.manager->changeLaserPenStatus(false);
    ASSERT_EQ(bed.manager->laserPenStatus(), 3);
    bed.calls.clear();
    bed.manager->changeLaserPenStatus(true);
    EXPECT_EQ(bed.manager->laserPenStatus(), 3);
    EXPECT_EQ(bed.calls, (Calls{"hideHighlighted", "dismissZoom", "endDraw", "quit mouse", "close laser",
                                "mode 3", "endDraw"}));
}

TEST(SVLaserPenManagerCycle, NegativeSlotClampsToTheHardLaser) {
    PointerBed bed;
    bed.manager->setLaserPenIndex(-3);
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.manager->laserPenIndex(), 4);
    EXPECT_EQ(bed.manager->laserPenStatus(), 0);
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.manager->laserPenStatus(), 1);
}

TEST(SVLaserPenManagerGate, OnlyPresentationReceiversStep) {
    struct Case {
        std::int64_t vid, pid;
        bool steps;
    };
    const Case cases[] = {{0x248A, 0x1234, true},  {0x1111, 0x62AB, true},  {0x1111, 0x63AB, true},
                          {0x27BA, 0x26AB, false}, {0x3151, 0x23AB, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vid << "/" << c.pid);
        PointerBed bed(nlohmann::json::object(), c.vid, c.pid);
        EXPECT_EQ(bed.manager->laserPenStatus(), c.steps ? 1 : 0);
        bed.calls.clear();
        bed.manager->changeLaserPenStatus(false);
        EXPECT_EQ(bed.manager->laserPenStatus(), c.steps ? 2 : 0);
        EXPECT_EQ(bed.calls.empty(), !c.steps);
    }
}

TEST(SVLaserPenManagerEffects, ShowAndDismissHaveNoGate) {
    PointerBed bed(nlohmann::json::object(), 0x27BA, 0x26AB);
    bed.manager->setLaserPenStatus(1);
    bed.calls.clear();
    bed.manager->showLaserPenEffect();
    bed.context.loop.advance(0.04);
    EXPECT_EQ(bed.calls, (Calls{"hideHighlighted", "dismissZoom", "endDraw", "quit mouse", "close laser",
                                "highlighted", "enter mouse", "close laser"}));
}

TEST(SVLaserPenManagerEffects, ShowStartsTheModesEffectAndTellsTheDevice40MsLater) {
    struct Case {
        std::int64_t mode;
        Calls atOnce;
        Calls later;
        bool shown;
    };
    const Calls dismissOfOverlay{"hideHighlighted", "dismissZoom", "endDraw"};
    auto with = [](Calls calls, std::initializer_list<const char*> more) {
        calls.insert(calls.end(), more.begin(), more.end());
        return calls;
    };
    const Case cases[] = {
        {0, with(dismissOfOverlay, {"close laser"}), {"open laser"}, false},
        {1,
         with(dismissOfOverlay, {"quit mouse", "close laser", "highlighted"}),
         {"enter mouse", "close laser"},
         true},
        {2,
         with(dismissOfOverlay, {"quit mouse", "close laser", "showDigitalLightSpot"}),
         {"enter mouse", "close laser"},
         true},
        {3,
         with(dismissOfOverlay, {"quit mouse", "close laser", "zoomIn"}),
         {"enter mouse", "close laser"},
         true},
        {4, {"startDraw", "beginStroke"}, {"enter mouse", "close laser"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PointerBed bed;
        bed.manager->setLaserPenStatus(c.mode);
        bed.calls.clear();
        bed.manager->showLaserPenEffect();
        EXPECT_EQ(bed.calls, c.atOnce);
        bed.context.loop.advance(0.039);
        EXPECT_EQ(bed.calls, c.atOnce);
        EXPECT_FALSE(bed.manager->hasShowEffecf());
        bed.context.loop.advance(0.001);
        Calls all = c.atOnce;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(bed.calls, all);
        EXPECT_EQ(bed.manager->hasShowEffecf(), c.shown);
    }
}

TEST(SVLaserPenManagerEffects, PendingBlockReadsTheModeWhenItRuns) {
    PointerBed bed(switches(false, false, false, true));
    ASSERT_EQ(bed.manager->laserPenStatus(), 4);
    bed.manager->showLaserPenEffect();
    bed.manager->changeLaserPenStatus(false);
    ASSERT_EQ(bed.manager->laserPenStatus(), 0);
    bed.calls.clear();
    bed.context.loop.advance(0.04);
    EXPECT_EQ(bed.calls, (Calls{"open laser"}));
    EXPECT_FALSE(bed.manager->hasShowEffecf());
}

TEST(SVLaserPenManagerEffects, DismissClearsTheShownFlagOnlyInModesOneToThree) {
    for (std::int64_t mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        PointerBed bed;
        bed.manager->setLaserPenStatus(mode);
        bed.manager->setHasShowEffecf(true);
        bed.calls.clear();
        bed.manager->dismissEffect();
        const bool overlayMode = mode >= 1 && mode <= 3;
        EXPECT_EQ(bed.manager->hasShowEffecf(), !overlayMode);
        Calls expected = mode == 4 ? Calls{"endStroke"} : Calls{"hideHighlighted", "dismissZoom", "endDraw"};
        if (overlayMode) expected.push_back("quit mouse");
        expected.push_back("close laser");
        EXPECT_EQ(bed.calls, expected);
    }
}

TEST(SVLaserPenManagerSettings, DefaultsWhenNothingIsStored) {
    PointerBed bed;
    const SVLaserPenManager& m = *bed.manager;
    EXPECT_DOUBLE_EQ(m.highlightedMaskAlpha(), 0.6);
    EXPECT_EQ(m.highlightedCircleW(), 300);
    EXPECT_EQ(m.digitalLightSpotColor(), (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(m.digitalLightSpotCircleW(), 20);
    EXPECT_EQ(m.zoomInPixel(), 5);
    EXPECT_EQ(m.zoomInCircleW(), 300);
    EXPECT_EQ(m.drawColor(), (ui::Color{1, 0, 0, 1}));
    EXPECT_EQ(m.drawWidth(), 10);
    EXPECT_TRUE(m.laserPenHighlightedSwitch() && m.laserPenDigitalLightSpotSwitch() &&
                m.laserPenZoomInSwitch() && m.laserPenDrawSwitch());
    EXPECT_FALSE(m.laserPenCountdownSwitch());
    EXPECT_EQ(m.previewIndex(), -1);
    EXPECT_EQ(m.warningTimeIndex(), 0);
    EXPECT_EQ(m.warningTime(), 0);
    EXPECT_EQ(m.vioceMode(), 1);
    EXPECT_FALSE(m.hasShowEffecf());
    EXPECT_EQ(platform::Shortcut::stored(bed.context.defaults, "EscShortcutKey"),
              (platform::Shortcut{platform::mackey::Escape, 0}));
}

TEST(SVLaserPenManagerSettings, SwitchesAndPreviewAreWrittenOnlyOnChangeSizesAlways) {
    PointerBed bed;
    auto& d = bed.context.defaults;
    SVLaserPenManager& m = *bed.manager;
    d.resetCounts();
    m.setLaserPenHighlightedSwitch(true);
    m.setLaserPenDigitalLightSpotSwitch(true);
    m.setLaserPenZoomInSwitch(true);
    m.setLaserPenDrawSwitch(true);
    m.setLaserPenCountdownSwitch(false);
    m.setPreviewIndex(-1);
    EXPECT_EQ(d.writeCount(), 0);

    m.setHighlightedMaskAlpha(0.6);
    m.setHighlightedCircleW(300);
    m.setDigitalLightSpotColor(m.digitalLightSpotColor());
    m.setDigitalLightSpotCircleW(20);
    m.setZoomInPixel(5);
    m.setZoomInCircleW(300);
    m.setDrawColor(m.drawColor());
    m.setDrawWidth(10);
    m.setLaserPenStatus(m.laserPenStatus());
    m.setWarningTimeIndex(0);
    m.setWarningTime(0);
    EXPECT_EQ(d.writeCount(), 11);
    EXPECT_EQ(d.flushCount(), 11);

    d.resetCounts();
    m.setLaserPenZoomInSwitch(false);
    m.setLaserPenCountdownSwitch(true);
    m.setPreviewIndex(3);
    EXPECT_EQ(d.writeCount("laserPenZoomInSwitchKey"), 1);
    EXPECT_EQ(d.writeCount("laserPenCountdownSwitchKey"), 1);
    EXPECT_EQ(d.writeCount("previewIndexKey"), 1);
    EXPECT_EQ(d.flushCount(), 3);
}

TEST(SVLaserPenManagerSettings, ValuesAfterARestart) {
    PointerBed bed;
    SVLaserPenManager& m = *bed.manager;
    m.setHighlightedMaskAlpha(0.3);
    m.setDrawWidth(12.5);
    m.setDrawColor({0, 0.5, 1, 0.75});
    m.setDigitalLightSpotColor({0.25, 1, 0, 1});
    m.setLaserPenDrawSwitch(false);
    m.setLaserPenCountdownSwitch(true);
    m.setPreviewIndex(2);
    m.setWarningTimeIndex(3);
    m.setWarningTime(15);
    m.setVioceMode(3);
    m.changeLaserPenStatus(false);
    ASSERT_EQ(m.laserPenStatus(), 2);

    bed.relaunch();
    const SVLaserPenManager& again = *bed.manager;
    EXPECT_EQ(again.highlightedMaskAlpha(), static_cast<double>(0.3f));
    EXPECT_EQ(again.drawWidth(), 12.5);
    EXPECT_EQ(again.drawColor(), (ui::Color{0, 0.5, 1, 0.75}));
    EXPECT_EQ(again.digitalLightSpotColor(), (ui::Color{0.25, 1, 0, 1}));
    EXPECT_FALSE(again.laserPenDrawSwitch());
    EXPECT_FALSE(again.laserPenCountdownSwitch());
    EXPECT_EQ(again.previewIndex(), 2);
    EXPECT_EQ(again.warningTimeIndex(), 3);
    EXPECT_EQ(again.warningTime(), 15);
    EXPECT_EQ(again.vioceMode(), 1);
    // The stored mode is not read: the initial step starts again from the first slot.
    EXPECT_EQ(again.laserPenStatus(), 1);
    EXPECT_EQ(again.laserPenIndex(), 0);
}

TEST(SVLaserPenManagerSettings, ModeIsHardLaserAfterARestartWithoutAPresentationReceiver) {
    PointerBed bed(nlohmann::json{{"laserPenStatusKey", 3}, {"laserPenCountdownSwitchKey", true}}, 0x1111,
                   0x2222);
    EXPECT_EQ(bed.manager->laserPenStatus(), 0);
    EXPECT_FALSE(bed.manager->laserPenCountdownSwitch());
}

TEST(SVLaserPenManagerSettings, StoredWarningTimeIsTruncated) {
    PointerBed bed(nlohmann::json{{"warningTimeKey", 7.9}});
    EXPECT_EQ(bed.manager->warningTime(), 7);
}

TEST(SVLaserPenManagerSettings, UnreadableColourFallsBackToRedWithALogLine) {
    for (const nlohmann::json& stored :
         {nlohmann::json("blue"), nlohmann::json("1 0 0"), nlohmann::json("1 0 0 1 1"),
          nlohmann::json("2 0 0 1"), nlohmann::json(42)}) {
        SCOPED_TRACE(stored.dump());
        platform::LogCapture log;
        PointerBed bed(nlohmann::json{{"drawColorKey", stored}});
        EXPECT_EQ(bed.manager->drawColor(), (ui::Color{1, 0, 0, 1}));
        EXPECT_TRUE(log.contains("drawColorKey"));
    }
}
