// The lighting and handedness page against a simulated 4D-family receiver: what the page shows comes only
// from the mouse's replies, each click sends its frame, and slider moves send in virtual time.
#include "SettingsPageBed.h"
#include "settings/PreferencesViewController.h"
#include "shell/widgets/SVKitColors.h"

#include <gtest/gtest.h>

namespace {

using devicesim::DeviceFrames;

struct LightingBed : settingstest::PageBed {
    devicesim::SimulatedReceiver& receiver = open(0x3151, 0x22AB);
    std::shared_ptr<PreferencesViewController> prefs;

    explicit LightingBed(std::uint64_t mouseType = 72) {
        user().setIsSupportKeySetting(true);
        item().setMouseType(mouseType);
        prefs = std::make_shared<PreferencesViewController>();
        host(prefs->view(), PreferencesViewController::kPageSize);
    }
    // The mouse's read-back of one setting, as the link parses it.
    void reply(std::uint8_t command, std::uint8_t value) {
        parse(DeviceFrames::fourD(command, 0, {value}));
        ui.settle();
    }
    // The set commands written since the last look, without the reads and acknowledgements around them.
    std::vector<std::string> sets() {
        std::vector<std::string> out;
        for (const auto& frame : sent(receiver))
            if (frame.starts_with("0DA54D05")) out.push_back(frame.substr(8));
        return out;
    }
    std::string image(const SVButton& button) { return button.image() ? button.image()->name() : ""; }
    std::vector<std::string> modeImages() {
        std::vector<std::string> names;
        for (const auto& b : prefs->modeBtnArr())
            names.push_back(image(*b));
        return names;
    }
    double markerLeft() {
        ui.settle();
        return prefs->currentImageView()->frame().minX();
    }
};

const std::vector<std::string> kOffSelected = {"6_radio_sel", "6_radio_nor", "6_radio_nor", "6_radio_nor"};

TEST(PreferencesPage, BeforeAnyReplyShowsTheAllZeroRecord) {
    LightingBed bed;
    EXPECT_EQ(bed.modeImages(), kOffSelected);
    EXPECT_EQ(bed.prefs->speedValueLabel()->stringValue(), "1");
    EXPECT_EQ(bed.prefs->brightnessValueLabel()->stringValue(), "1");
    EXPECT_DOUBLE_EQ(bed.prefs->sliderSpeed()->doubleValue(), 1);
    EXPECT_DOUBLE_EQ(bed.markerLeft(), -PreferencesViewController::kSwatchPitch);
    EXPECT_EQ(bed.image(*bed.prefs->rightBehaviorBtn()), "6_radio_sel");
    EXPECT_EQ(bed.image(*bed.prefs->leftBehaviorBtn()), "6_radio_nor");
    EXPECT_EQ(bed.prefs->modeBtnArr()[2]->title(), "呼吸");
}

TEST(PreferencesPage, TheMarqueeModeIsOfferedByMouseType) {
    for (const auto& [type, hidden] : {std::pair{56u, true}, std::pair{72u, false}}) {
        LightingBed bed(type);
        EXPECT_EQ(bed.prefs->marqueeBtn()->isHidden(), hidden) << type;
    }
}

TEST(PreferencesPage, ClicksSendAndThePageMovesOnlyWithTheReply) {
    LightingBed bed;
    bed.ui.click(*bed.prefs->modeBtnArr()[2]);
    EXPECT_EQ(bed.sets(), std::vector<std::string>{"84024C"});
    EXPECT_EQ(bed.modeImages(), kOffSelected) << "no reply yet";
    bed.reply(0x83, 2);
    EXPECT_EQ(bed.modeImages(),
              (std::vector<std::string>{"6_radio_nor", "6_radio_nor", "6_radio_sel", "6_radio_nor"}));
    // The active mode is sent again.
    bed.ui.click(*bed.prefs->modeBtnArr()[2]);
    EXPECT_EQ(bed.sets(), std::vector<std::string>{"84024C"});

    bed.ui.click(*bed.prefs->colorBtnArr()[2]);
    EXPECT_EQ(bed.sets(), std::vector<std::string>{"8A034C"});
    EXPECT_DOUBLE_EQ(bed.markerLeft(), -PreferencesViewController::kSwatchPitch);
    bed.reply(0x89, 3);
    EXPECT_DOUBLE_EQ(bed.markerLeft(), 2 * PreferencesViewController::kSwatchPitch);
    // The active colour sends nothing.
    bed.ui.click(*bed.prefs->colorBtnArr()[2]);
    EXPECT_TRUE(bed.sets().empty());

    bed.ui.click(*bed.prefs->leftBehaviorBtn());
    EXPECT_EQ(bed.sets(), std::vector<std::string>{"8C014C"});
    EXPECT_EQ(bed.image(*bed.prefs->leftBehaviorBtn()), "6_radio_nor");
    bed.reply(0x8B, 1);
    EXPECT_EQ(bed.image(*bed.prefs->leftBehaviorBtn()), "6_radio_sel");
    bed.ui.click(*bed.prefs->rightBehaviorBtn());
    EXPECT_EQ(bed.sets(), std::vector<std::string>{"8C004C"});
    // Any value but 1 is right-handed.
    bed.reply(0x8B, 7);
    EXPECT_EQ(bed.image(*bed.prefs->rightBehaviorBtn()), "6_radio_sel");
}

TEST(PreferencesPage, ModesWithoutSpeedGreyTheSpeedSliderAndHideTheMulticolourSwatch) {
    struct Case {
        std::uint8_t mode;
        bool speed;
    };
    for (const auto& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(int(c.mode));
        LightingBed bed;
        bed.reply(0x83, c.mode);
        const auto& slider = *bed.prefs->sliderSpeed();
        EXPECT_EQ(slider.isEnabled(), c.speed);
        EXPECT_EQ(slider.sliderKnobColor(), c.speed ? svkit::rgb(190, 195, 68) : svkit::kSecondaryText);
        EXPECT_EQ(slider.sliderBackgroundColor(), c.speed ? svkit::kTeal : svkit::kSecondaryText);
        EXPECT_EQ(bed.prefs->colorfulImageView()->isHidden(), !c.speed);
        EXPECT_TRUE(bed.prefs->sliderBrightness()->isEnabled());
    }
}

TEST(PreferencesPage, SliderMovesShowAtOnceAndSendEachValueHalfASecondLaterInOrder) {
    LightingBed bed;
    bed.reply(0x85, 40);
    bed.reply(0x83, 2);
    bed.reply(0x87, 3);
    bed.sets();
    auto& brightness = *bed.prefs->sliderBrightness();
    const auto move = [&](SVSliderCell& slider, double value) {
        slider.setDoubleValue(value);
        slider.sendAction();
    };
    move(brightness, 55);
    EXPECT_EQ(bed.prefs->brightnessValueLabel()->stringValue(), "55");
    bed.context.loop.advance(0.2);
    move(brightness, 70);
    move(*bed.prefs->sliderSpeed(), 5);
    EXPECT_EQ(bed.prefs->speedValueLabel()->stringValue(), "5");
    bed.context.loop.advance(0.29);
    EXPECT_EQ(bed.receiver.writtenReports().size(), bed.seen) << "nothing before 0.5 s";
    EXPECT_EQ(bed.sets(), (std::vector<std::string>{"86374C", "86464C", "88054C"}));
    // Back to the reported value: nothing sent, the label stays.
    move(brightness, 40);
    EXPECT_EQ(bed.prefs->brightnessValueLabel()->stringValue(), "70");
    bed.context.loop.advance(1);
    EXPECT_TRUE(bed.sets().empty());
    // The read-back brings the page to the mouse's value.
    bed.reply(0x85, 70);
    EXPECT_EQ(bed.prefs->brightnessValueLabel()->stringValue(), "70");
}

TEST(PreferencesPage, AReportedValueOutOfRangeShowsAtTheSlidersEnd) {
    LightingBed bed;
    bed.reply(0x87, 9);
    EXPECT_EQ(bed.prefs->speedValueLabel()->stringValue(), "5");
}

TEST(PreferencesPage, ALanguageChangeRetitlesAndRefreshes) {
    LightingBed bed;
    bed.item().setLightingEffectsMode(1);
    bed.changeUiLanguage(2);
    EXPECT_EQ(bed.prefs->modeBtnArr()[0]->title(), "Off");
    EXPECT_EQ(bed.image(*bed.prefs->modeBtnArr()[1]), "6_radio_sel");
}

} // namespace
