// The presentation settings page on the headless toolkit over the pointer manager of a presentation
// receiver: what each control shows at launch, the preview of every mode, and what each click, slide, pick
// and keystroke writes.
#include "PointerTestBed.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/Window.h"
#include "pointer/LaserPenSettingViewController.h"

#include <gtest/gtest.h>
#include <limits>

using pointertest::PointerBed;
using Page = LaserPenSettingViewController;

namespace {

constexpr const char* kOn = "6_radio_sel";
constexpr const char* kOff = "6_radio_nor";
using Images = std::vector<std::string>;

// Puts the settings page into a real window above the pointer bed, so tests can click, type and
// measure it. The helpers that change or measure something settle the toolkit themselves, so the
// checks after them see a finished layout.
struct PageBed : PointerBed {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<Page> page;

    // The stored settings go to the base before show() builds the page, so the page starts from
    // them.
    explicit PageBed(nlohmann::json stored = nlohmann::json::object()) : PointerBed(std::move(stored)) {
        show();
    }
    void show() {
        page = std::make_shared<Page>();
        window = std::make_shared<ui::Window>(ui::Rect{{40, 40}, Page::kPageSize}, ui::Window::Titled);
        page->view()->setFrame({{0, 0}, Page::kPageSize});
        window->contentView()->addSubview(page->view());
        ui.activate();
        window->makeKeyAndOrderFront();
        ui.settle();
    }
    // The page again in a new process on the same settings.
    void relaunchPage() {
        // The old page is dropped before the relaunch and a new one is built after it, so what it
        // shows comes from the settings and not from the old object. References taken from the old
        // page end here.
        window->orderOut();
        page.reset();
        relaunch();
        show();
    }

    // A button without a picture gives an empty name, so a missing picture fails the comparison
    // instead of being dereferenced.
    static std::string image(const ui::Button& button) {
        return button.image() ? button.image()->name() : "";
    }
    template <class Buttons> static Images images(const Buttons& buttons) {
        Images names;
        for (const auto& b : buttons)
            names.push_back(image(*b));
        return names;
    }
    // A view's frame in the page, measured from the page's top-left corner.
    ui::Rect inPage(const ui::View& view) {
        ui.settle();
        const ui::View& root = *page->view();
        const ui::Rect r = view.convertRectTo(view.bounds(), &root);
        // In a view that is not flipped, y grows upwards, so the distance from the top is the
        // root's height minus the rectangle's upper edge. A flipped root already counts from the
        // top.
        return {r.x(), root.isFlipped() ? r.y() : root.bounds().height() - r.maxY(), r.width(), r.height()};
    }
    // A row's top within the preview's bottom bar.
    double rowTop(const ui::View& row) {
        ui.settle();
        const ui::View& bar = *page->previewBottomView();
        // The upper edge is subtracted from the bar's height: in a bar of 60, a row whose upper
        // edge is at 60 gives 0, and one whose edge is at 30 gives 30.
        return bar.bounds().height() - row.frame().maxY();
    }
    // Sets the value and sends the action by hand, which stands for a drag without depending on
    // where the knob is drawn.
    void slide(SVSliderCell& slider, double value) {
        slider.setDoubleValue(value);
        slider.sendAction();
        ui.settle();
    }
    // The index is set before the notification is posted, so whoever reacts to it already reads
    // the new language.
    void changeUiLanguage(std::uint64_t index) {
        SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
        context.notificationCenter().post("kUpdateTitleNotification");
        ui.settle();
    }
    // The click gives the field the focus that typing needs. A test whose field already holds text
    // empties it first.
    void typeMinutes(const std::string& text) {
        ui.click(*page->otherCountDownTextField());
        ui.type(text);
        ui.settle();
    }
};

const Images kNone = {kOff, kOff, kOff, kOff};
// Builds the expected pictures of a group of four with one radio on: selected(2) is off, off, on,
// off. The index is used unchecked and has to be 0 to 3.
Images selected(int index) {
    Images names = kNone;
    names[static_cast<std::size_t>(index)] = kOn;
    return names;
}

} // namespace

TEST(LaserPenSettingPage, AtFirstLaunchNoPreviewIsChosenAndTheBarKeepsItsFirstLayout) {
    PageBed bed;
    auto& page = *bed.page;
    // With no preview stored, the manager's index is -1 and none of the four radios is on, though
    // all can be clicked. The time and voice groups do start with their first radio on.
    EXPECT_EQ(PageBed::images(page.functionBtnArr()), kNone);
    EXPECT_EQ(PageBed::images(page.functionSwitches()), Images(4, "2_switch_on_icon"));
    for (const auto& radio : page.functionBtnArr())
        EXPECT_TRUE(radio->isEnabled());
    EXPECT_EQ(PageBed::image(*page.countDownSwitchBtn()), "2_switch_off_icon");
    EXPECT_EQ(PageBed::images(page.countDownBtnArr()), selected(0));
    EXPECT_EQ(PageBed::images(page.voicefunctionBtnArr()), selected(0));
    EXPECT_EQ(page.otherCountDownTextField()->stringValue(), "");
    EXPECT_EQ(page.otherCountDownTextField()->placeholderString(), "自定义倒计时长");

    // The picture with all three rows: darkness at the top, size and colour both at the bottom.
    EXPECT_EQ(bed.inPage(*page.previewImageView()), (ui::Rect{20, 80, 340, 200}));
    EXPECT_EQ(bed.inPage(*page.previewView()), (ui::Rect{20, 80, 340, 200}));
    // The bar lies along the lower edge of the picture: 80 + 200 - 60 = 220.
    EXPECT_EQ(bed.inPage(*page.previewBottomView()), (ui::Rect{20, 220, 340, 60}));
    EXPECT_TRUE(bed.ui.isShown(*page.previewBottomView()));
    for (const auto& row : {page.brightnessView(), page.zoomView(), page.colorView()})
        EXPECT_TRUE(bed.ui.isShown(*row));
    EXPECT_EQ(bed.rowTop(*page.brightnessView()), 0);
    EXPECT_EQ(bed.rowTop(*page.zoomView()), 30);
    EXPECT_EQ(bed.rowTop(*page.colorView()), 30);
    EXPECT_FALSE(page.previewView()->layer().mask());
    // Before any preview sets its range the size slider holds the zoom, within the slider's first range.
    EXPECT_DOUBLE_EQ(page.brightnessSlider()->doubleValue(), 0.6);
    EXPECT_DOUBLE_EQ(page.zoomSlider()->doubleValue(), 1);
    EXPECT_EQ(bed.manager->previewIndex(), -1);

    // The columns.
    EXPECT_EQ(bed.inPage(*page.functionView()), (ui::Rect{20, 300, 280, 220}));
    // Radio and switch of a row share a centre line: 388 + 12 and 385.5 + 14.5 both give 400. The
    // switch ends at 261 + 39 = 300, the right edge of the column.
    EXPECT_EQ(bed.inPage(*page.functionBtnArr()[2]), (ui::Rect{20, 388, 24, 24}));
    EXPECT_EQ(bed.inPage(*page.functionSwitches()[2]), (ui::Rect{261, 385.5, 39, 29}));
    // The label ends 5 before the switch, at 390 + 386 = 776, and both are centred on 94.5.
    EXPECT_EQ(bed.inPage(*page.countDownSwitchBtn()), (ui::Rect{781, 80, 39, 29}));
    EXPECT_EQ(bed.inPage(*page.countDownLabel()), (ui::Rect{390, 82.5, 386, 24}));
    EXPECT_EQ(bed.inPage(*page.countDownBtnArr()[1]), (ui::Rect{510, 131.5, 80, 24}));
    EXPECT_EQ(bed.inPage(*page.otherCountDownBtn()), (ui::Rect{390, 170.5, 24, 24}));
    EXPECT_EQ(bed.inPage(*page.otherCountDownBox()), (ui::Rect{424, 169.5, 222, 26}));
    EXPECT_EQ(bed.inPage(*page.voiceFunctionLabel()).y(), 296.5);
    EXPECT_EQ(bed.inPage(*page.voicefunctionBtnArr()[3]), (ui::Rect{550, 379.5, 24, 24}));
}

// Clicks through the modes in one page, so each case also shows that the mode before it left
// nothing behind. A case holds the rows shown, the size slider's range and value, the bar's
// layout, the swatch and the size of the figure in the middle.
TEST(LaserPenSettingPage, EachPreviewShowsItsRowsRangeSwatchAndFigure) {
    struct Case {
        int radio;
        bool darkness, colour;
        double least, most, value;
        double barHeight, sizeRowTop;
        std::optional<ui::Color> swatch;
        ui::Size figure;
    };
    const ui::Color red{1, 0, 0, 1};
    // Light spot and magnifier are drawn at a third of their stored size: 20 gives 20/3 and 300
    // gives 100. The pen is a bar 100 wide and as high as its line width, 10. The spotlight has no
    // figure, only a hole. With its single row the magnifier has a bar of 40 instead of 60.
    const Case cases[] = {
        {0, true, false, 200, 600, 300, 60, 30, std::nullopt, {}},
        {1, false, true, 20, 100, 20, 60, 0, red, {20.0 / 3, 20.0 / 3}},
        {2, false, false, 200, 600, 300, 40, 5, std::nullopt, {100, 100}},
        {3, false, true, 1, 40, 10, 60, 0, red, {100, 10}},
    };
    PageBed bed;
    auto& page = *bed.page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        bed.ui.click(*page.functionBtnArr()[c.radio]);
        // The stored index counts from 1, one more than the radio's position, so the first mode
        // differs from the -1 of no choice at all.
        EXPECT_EQ(bed.manager->previewIndex(), c.radio + 1);
        EXPECT_EQ(PageBed::images(page.functionBtnArr()), selected(c.radio));
        EXPECT_EQ(page.functionBtnArr()[c.radio]->state(), ui::StateValue::On);
        EXPECT_EQ(bed.ui.isShown(*page.brightnessView()), c.darkness);
        EXPECT_EQ(bed.ui.isShown(*page.colorView()), c.colour);
        EXPECT_TRUE(bed.ui.isShown(*page.zoomView()));
        EXPECT_EQ(page.zoomSlider()->minValue(), c.least);
        EXPECT_EQ(page.zoomSlider()->maxValue(), c.most);
        EXPECT_EQ(page.zoomSlider()->doubleValue(), c.value);
        EXPECT_EQ(page.previewBottomView()->frame().height(), c.barHeight);
        EXPECT_EQ(bed.rowTop(*page.zoomView()), c.sizeRowTop);
        // Modes without a colour row have no expected swatch, so its colour is not compared for
        // them.
        if (c.swatch) {
            EXPECT_EQ(page.colorBtnView()->layer().backgroundColor(), c.swatch);
        }
        const auto& mask = page.previewView()->layer().mask();
        if (c.radio == 0) {
            // Dark at the stored alpha outside a hole of a third of the spotlight, in the preview's middle.
            EXPECT_FALSE(bed.ui.isShown(*page.centerView()));
            EXPECT_EQ(page.previewView()->layer().backgroundColor(), (ui::Color{0, 0, 0, 0.6}));
            // This must be an ASSERT, because the next lines dereference the mask.
            ASSERT_TRUE(mask);
            // The path holds the whole preview and the circle. Under the even-odd rule a point in
            // the circle lies inside both shapes and is left out, which makes the hole; with the
            // non-zero rule the circle could be filled as well.
            EXPECT_EQ(mask->fillRule(), ui::FillRule::EvenOdd);
            // The spotlight of 300 gives a circle of 100, centred in the 340 x 200 preview: 170 -
            // 50 = 120 and 100 - 50 = 50.
            EXPECT_EQ(mask->path(), ui::Path::rect({0, 0, 340, 200}).addOval({120, 50, 100, 100}));
            EXPECT_EQ(bed.rowTop(*page.brightnessView()), 0);
        } else {
            EXPECT_FALSE(mask) << "the spotlight's mask goes with the next preview";
            EXPECT_FALSE(page.previewView()->layer().backgroundColor());
            EXPECT_TRUE(bed.ui.isShown(*page.centerView()));
            const ui::Rect f = page.centerView()->frame();
            EXPECT_NEAR(f.width(), c.figure.width, 1e-9);
            EXPECT_NEAR(f.height(), c.figure.height, 1e-9);
            // The middle of the 340 x 200 preview is at 170, 100. The tolerance is there because a
            // size such as 20/3 has no exact binary value.
            EXPECT_NEAR(f.midX(), 170, 1e-9);
            EXPECT_NEAR(f.midY(), 100, 1e-9);
        }
    }
    // The loop ended on the pen, so the view is now a bar of height 10, and a radius of 5 is half
    // of that.
    const ui::Layer& ring = bed.page->centerView()->layer();
    EXPECT_EQ(ring.cornerRadius(), 5) << "the pen bar's ends are round";
    // The same view is reused for the magnifier, so the pen's red fill has to give way to a clear
    // one inside a thin grey ring.
    bed.ui.click(*page.functionBtnArr()[2]);
    EXPECT_EQ(ring.borderWidth(), 1);
    EXPECT_EQ(ring.borderColor(), (ui::Color{81 / 255.0, 81 / 255.0, 81 / 255.0, 1}));
    EXPECT_EQ(ring.backgroundColor(), (ui::Color{0, 0, 0, 0}));
}

TEST(LaserPenSettingPage, TheSlidersWriteTheSettingOfTheShownPreview) {
    struct Case {
        int radio;
        double value;
        // A pointer to the manager's getter lets one loop check that the same slider writes a
        // different setting in each mode.
        double (SVLaserPenManager::*setting)() const;
    };
    const Case cases[] = {{0, 450, &SVLaserPenManager::highlightedCircleW},
                          {1, 60, &SVLaserPenManager::digitalLightSpotCircleW},
                          {2, 420, &SVLaserPenManager::zoomInCircleW},
                          {3, 25, &SVLaserPenManager::drawWidth}};
    PageBed bed;
    for (const Case& c : cases) {
        bed.ui.click(*bed.page->functionBtnArr()[c.radio]);
        bed.slide(*bed.page->zoomSlider(), c.value);
        EXPECT_EQ((bed.manager->*c.setting)(), c.value) << c.radio;
    }
    // The last case left the pen shown, so its bar has followed the slider to 25.
    EXPECT_EQ(bed.page->centerView()->frame().height(), 25);
    // The darkness slider only changes the spotlight's darkness.
    bed.slide(*bed.page->brightnessSlider(), 0.9);
    // The pen is still shown and has no darkness row, so moving that slider to 0.9 leaves the
    // stored 0.6 alone.
    EXPECT_DOUBLE_EQ(bed.manager->highlightedMaskAlpha(), 0.6);
    bed.ui.click(*bed.page->functionBtnArr()[0]);
    bed.slide(*bed.page->brightnessSlider(), 0.3);
    EXPECT_NEAR(bed.manager->highlightedMaskAlpha(), 0.3, 1e-6);
    EXPECT_NEAR(bed.page->previewView()->layer().backgroundColor()->alpha, 0.3, 1e-6);
    // The first case left the spotlight at 450, so the hole is now 150 wide: 170 - 75 = 95 and 100
    // - 75 = 25. Changing the darkness must not reset that size.
    EXPECT_EQ(bed.page->previewView()->layer().mask()->path(),
              ui::Path::rect({0, 0, 340, 200}).addOval({95, 25, 150, 150}));
}

TEST(LaserPenSettingPage, AColourPickWritesTheColourOfTheShownPreviewOnly) {
    PageBed bed;
    auto& page = *bed.page;
    const ui::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    bed.ui.click(*page.functionBtnArr()[1]);
    bed.ui.click(*page.colorBtnView());
    ui::ColorPanel* panel = bed.ui.dialogs().colorPanel();
    ASSERT_NE(panel, nullptr);
    // The pick must reach three places at once: the stored colour, the figure in the preview and
    // the swatch that opened the panel. The pen's colour stays red.
    panel->userPicked(green);
    EXPECT_EQ(bed.manager->digitalLightSpotColor(), green);
    EXPECT_EQ(page.centerView()->layer().backgroundColor(), green);
    EXPECT_EQ(page.colorBtnView()->layer().backgroundColor(), green);
    EXPECT_EQ(bed.manager->drawColor(), red);

    // The magnifier has no colour: the still-open panel changes nothing but redraws the preview.
    bed.ui.click(*page.functionBtnArr()[2]);
    // The frame is emptied by hand so that a redraw can be seen: it comes back as the 100 x 100
    // figure only if the pick draws the preview again.
    page.centerView()->setFrame({});
    panel->userPicked(blue);
    EXPECT_EQ(bed.manager->digitalLightSpotColor(), green);
    EXPECT_EQ(bed.manager->drawColor(), red);
    EXPECT_EQ(page.centerView()->frame(), (ui::Rect{120, 50, 100, 100}));

    bed.ui.click(*page.functionBtnArr()[3]);
    // The panel was opened for the light spot but now writes the pen's colour. The target depends
    // on the preview shown at the moment of the pick, not on the one shown when the panel opened.
    panel->userPicked(blue);
    EXPECT_EQ(bed.manager->drawColor(), blue);
    EXPECT_EQ(page.centerView()->layer().backgroundColor(), blue);
    EXPECT_EQ(bed.manager->digitalLightSpotColor(), green);
}

TEST(LaserPenSettingPage, AModeSwitchedOffKeepsItsPreviewAndLeavesTheModeCycle) {
    PageBed bed;
    auto& page = *bed.page;
    bed.ui.click(*page.functionBtnArr()[1]);
    bed.ui.click(*page.functionSwitches()[1]);
    EXPECT_FALSE(bed.manager->laserPenDigitalLightSpotSwitch());
    EXPECT_EQ(PageBed::image(*page.functionSwitches()[1]), "2_switch_off_icon");
    const auto& radio = *page.functionBtnArr()[1];
    EXPECT_EQ(PageBed::image(radio), kOn) << "the radio keeps its picture";
    // Picture and state part here: the picture still marks the chosen preview, while the state is
    // off and the radio cannot be clicked. A check of the picture alone would miss that.
    EXPECT_EQ(radio.state(), ui::StateValue::Off);
    EXPECT_FALSE(radio.isEnabled());
    EXPECT_TRUE(bed.ui.isShown(*page.centerView())) << "the preview stays";
    // A click on the disabled radio must change nothing; the index stays 2, which is radio 1
    // counted from 1.
    bed.ui.click(radio);
    EXPECT_EQ(bed.manager->previewIndex(), 2);

    // The mode key steps from the spotlight past the light spot to the magnifier.
    bed.calls.clear();
    bed.manager->changeLaserPenStatus(false);
    EXPECT_EQ(bed.manager->laserPenStatus(), SVLaserPenManager::kMagnifier);

    bed.ui.click(*page.functionSwitches()[1]);
    EXPECT_TRUE(bed.manager->laserPenDigitalLightSpotSwitch());
    EXPECT_TRUE(radio.isEnabled());

    // A new launch shows the stored switches and the stored preview.
    bed.ui.click(*page.functionSwitches()[3]);
    bed.relaunchPage();
    EXPECT_EQ(PageBed::image(*bed.page->functionSwitches()[3]), "2_switch_off_icon");
    EXPECT_FALSE(bed.page->functionBtnArr()[3]->isEnabled());
    EXPECT_TRUE(bed.page->functionBtnArr()[1]->isEnabled());
    // The stored index 2 selects radio 1 again, although the pen's switch was the last control
    // used.
    EXPECT_EQ(PageBed::images(bed.page->functionBtnArr()), selected(1));
}

TEST(LaserPenSettingPage, TheCountdownSwitchIsTurnedOffByTheEndOfTheCountdown) {
    PageBed bed;
    auto& toggle = *bed.page->countDownSwitchBtn();
    bed.ui.click(toggle);
    EXPECT_TRUE(bed.manager->laserPenCountdownSwitch());
    EXPECT_EQ(PageBed::image(toggle), "2_switch_on_icon");
    // With the countdown switch on, entering the blank screen starts the countdown.
    bed.manager->enterBlackScreen();
    EXPECT_TRUE(bed.manager->isCountingDown());
    // The first time radio is selected by default, so the countdown lasts 15 minutes, given here
    // in seconds. Its end lifts the blank screen and turns off the stored switch, and the page's
    // picture has to follow although nobody clicked it.
    bed.ui.advance(15 * 60);
    EXPECT_FALSE(bed.manager->isBlackScreen());
    EXPECT_FALSE(bed.manager->laserPenCountdownSwitch());
    EXPECT_EQ(PageBed::image(toggle), "2_switch_off_icon");

    // Turned off by hand, it stops a running countdown and lifts the blank screen.
    // The blank screen covers the page, so the switch is flipped without the pointer.
    bed.ui.click(toggle);
    bed.manager->enterBlackScreen();
    toggle.performClick();
    EXPECT_FALSE(bed.manager->laserPenCountdownSwitch());
    EXPECT_FALSE(bed.manager->isCountingDown());
    EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
}

TEST(LaserPenSettingPage, TimeRadiosAndTheMinutesFieldStoreOnTheirOwn) {
    PageBed bed;
    auto& page = *bed.page;
    // A letter is refused with one beep and leaves the field empty; the unchanged count further
    // down shows that digits are accepted silently.
    bed.typeMinutes("a");
    EXPECT_EQ(bed.ui.beeps(), 1);
    EXPECT_EQ(page.otherCountDownTextField()->stringValue(), "");
    bed.typeMinutes("45");
    EXPECT_EQ(bed.manager->warningTime(), 45) << "stored at once, under the 15-minute radio";
    EXPECT_EQ(bed.manager->warningTimeIndex(), 0);
    EXPECT_EQ(bed.ui.beeps(), 1);

    bed.ui.click(*page.countDownBtnArr()[2]);
    // The radios store a position and the field stores minutes, as two separate settings. Choosing
    // one of the fixed times therefore leaves the typed 45 in place, ready for when the field's
    // own radio, index 3, is chosen.
    EXPECT_EQ(bed.manager->warningTimeIndex(), 2);
    EXPECT_EQ(PageBed::images(page.countDownBtnArr()), selected(2));
    EXPECT_EQ(page.otherCountDownTextField()->stringValue(), "45") << "the field is left alone";
    bed.ui.click(*page.otherCountDownBtn());
    EXPECT_EQ(bed.manager->warningTimeIndex(), 3);

    // A number longer than 64 bits saturates instead of overflowing, also when read back.
    page.otherCountDownTextField()->setStringValue("");
    // These 30 digits are far beyond the largest signed 64-bit value, which has 19, so the stored
    // time stops at that value.
    bed.typeMinutes("123456789012345678901234567890");
    EXPECT_EQ(bed.manager->warningTime(), std::numeric_limits<std::int64_t>::max());
    // The local page reference is invalid after this call, so the checks below go through
    // bed.page.
    bed.relaunchPage();
    EXPECT_EQ(PageBed::images(bed.page->countDownBtnArr()), selected(3));
    EXPECT_EQ(bed.manager->warningTime(), std::numeric_limits<std::int64_t>::max());
}

TEST(LaserPenSettingPage, AStoredLengthShowsInTheFieldOnlyUnderItsOwnRadio) {
    struct Case {
        std::int64_t index;
        int radio;
        std::string field;
    };
    // The same 25 minutes are stored each time. Index 3 shows them in the field, index 1 leaves it
    // empty, and 9 and -2 lie outside the four radios and fall back to the first one.
    for (const Case& c : {Case{3, 3, "25"}, Case{1, 1, ""}, Case{9, 0, ""}, Case{-2, 0, ""}}) {
        // Each case gets a bed of its own, because the stored index is read when the page is
        // built.
        PageBed bed(nlohmann::json{{"warningTimeIndexKey", c.index}, {"warningTimeKey", 25}});
        EXPECT_EQ(PageBed::images(bed.page->countDownBtnArr()), selected(c.radio)) << c.index;
        EXPECT_EQ(bed.page->otherCountDownTextField()->stringValue(), c.field) << c.index;
    }
}

TEST(LaserPenSettingPage, ALanguageChangeResetsEveryTextAndKeepsTheSelections) {
    PageBed bed;
    auto& page = *bed.page;
    // One selection is made in each group, all away from the first radio, so a language change
    // that rebuilt the groups with their defaults would show.
    bed.ui.click(*page.functionBtnArr()[3]);
    bed.ui.click(*page.countDownBtnArr()[1]);
    bed.ui.click(*page.voicefunctionBtnArr()[2]);
    EXPECT_EQ(page.functionLabelArr()[0]->stringValue(), "突出显示");
    // Index 2 gives the English texts. Labels, button titles and the field's placeholder are
    // checked one by one, since each kind of control has its own text to reset.
    bed.changeUiLanguage(2);
    EXPECT_EQ(page.functionLabelArr()[3]->stringValue(), "Pen");
    EXPECT_EQ(page.countDownLabel()->stringValue(), "Countdown and warning");
    EXPECT_EQ(page.countDownBtnArr()[0]->title(), "15 min");
    EXPECT_EQ(page.countDownBtnArr()[2]->title(), "60 min");
    EXPECT_EQ(page.otherCountDownTextField()->placeholderString(), "Custom length (minutes)");
    EXPECT_EQ(page.voiceFunctionLabel()->stringValue(), "Voice key function");
    EXPECT_EQ(page.voicefunctionLabelArr()[3]->stringValue(), "Voice search");
    EXPECT_EQ(PageBed::images(page.functionBtnArr()), selected(3));
    EXPECT_EQ(PageBed::images(page.countDownBtnArr()), selected(1));
    EXPECT_EQ(PageBed::images(page.voicefunctionBtnArr()), selected(2));
}

TEST(LaserPenSettingPage, TheVoiceKeyRadiosAndTheDoubleClickStepTheVoiceFunction) {
    PageBed bed;
    auto& page = *bed.page;
    auto& user = SVUserInfoData::sharedInstance();
    bed.ui.click(*page.voicefunctionBtnArr()[1]);
    EXPECT_EQ(user.laserPenVoiceFunctionIndex(), 1);
    EXPECT_EQ(PageBed::images(page.voicefunctionBtnArr()), selected(1));

    // Starting from option 1 selected above, each double click moves one on and wraps after the
    // last: 2, 3, 0, 1. The expected text joins the tip's words and its picture.
    const std::pair<int, const char*> steps[] = {{2, "tip 切换到翻译模式 laserPen_icon-7"},
                                                 {3, "tip 切换到搜索模式 laserPen_icon-8"},
                                                 {0, "tip 切换到麦克风模式 laserPen_icon-6"},
                                                 {1, "tip 切换到打字模式 laserPen_icon-6"}};
    for (const auto& [index, tip] : steps) {
        // Cleared in each round, so the comparison below demands exactly one tip for each double
        // click.
        bed.calls.clear();
        bed.context.notificationCenter().post(Page::kVoiceKeyDoubleClicked);
        EXPECT_EQ(user.laserPenVoiceFunctionIndex(), index);
        EXPECT_EQ(PageBed::images(page.voicefunctionBtnArr()), selected(index));
        EXPECT_EQ(bed.calls, pointertest::Calls{tip});
    }
    // An index outside the four options starts again at the microphone.
    user.setLaserPenVoiceFunctionIndex(7);
    bed.context.notificationCenter().post(Page::kVoiceKeyDoubleClicked);
    EXPECT_EQ(user.laserPenVoiceFunctionIndex(), 0);

    // The stored choice is selected at launch.
    user.setLaserPenVoiceFunctionIndex(2);
    // The setting was written directly, without the page, so the selection checked after the
    // relaunch can only come from the stored value.
    bed.relaunchPage();
    EXPECT_EQ(PageBed::images(bed.page->voicefunctionBtnArr()), selected(2));
}

TEST(LaserPenSettingPage, HideMaskLeavesTheBarePicture) {
    PageBed bed;
    // The spotlight is chosen first because it sets both a mask and a dark background, which gives
    // hideMask something to remove.
    bed.ui.click(*bed.page->functionBtnArr()[0]);
    bed.page->hideMask();
    EXPECT_FALSE(bed.page->previewView()->layer().mask());
    EXPECT_FALSE(bed.page->previewView()->layer().backgroundColor());
    EXPECT_FALSE(bed.ui.isShown(*bed.page->previewBottomView()));
    EXPECT_FALSE(bed.ui.isShown(*bed.page->centerView()));
}

TEST(LaserPenSettingPage, ResizedImagesTakeTheGivenSize) {
    // Every pixel different: red counts the column, green the row from the top.
    ui::Bitmap pixels(4, 4, ui::Bitmap::Format::RGBA8);
    // Serves both to fill the source and to work out the expected pixels. Coordinates run to 3, so
    // the largest channel value is 180 and fits a byte.
    const auto at = [](int x, int y) {
        return ui::Bitmap::Pixel{std::uint8_t(60 * x), std::uint8_t(60 * y), 0, 255};
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.setPixel(x, y, at(x, y));
    const ui::Image source("", {4, 4}, std::make_shared<ui::Bitmap>(pixels));

    const ui::Image filled = Page::resizeImage(source, {8, 8});
    ASSERT_TRUE(filled.bitmap());
    EXPECT_EQ(filled.size(), (ui::Size{8, 8}));
    // At twice the size each source pixel covers a 2 x 2 block, so halving the coordinates finds
    // its origin: (7, 7) comes from (3, 3) and (3, 6) from (1, 3).
    for (auto [x, y] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{3, 6}})
        EXPECT_EQ(filled.bitmap()->pixel(x, y), at(x / 2, y / 2)) << x << y;

    // The 2 x 2 centre (columns and rows 1 and 2) drawn twice as large from the bottom-left origin: the
    // image shows the enlarged bottom-left pixel of the centre only.
    const ui::Image centre = Page::resizeImage1(source, {2, 2});
    ASSERT_TRUE(centre.bitmap());
    EXPECT_EQ(centre.size(), (ui::Size{2, 2}));
    // Rows count from the top, so the bottom-left pixel of the centre is column 1, row 2. All four
    // pixels must therefore have red 60 and green 120.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(centre.bitmap()->pixel(x, y), at(1, 2)) << x << y;
}
