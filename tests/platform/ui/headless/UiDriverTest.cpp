/*
 * Checks the headless driver that the other interface tests rely on, and the fixed text metrics
 * behind their layouts. The Driver fixture activates the application and makes a window key; the
 * tests then click, type or hover at screen points and compare logged events, the cursor or
 * recorded drawing. Points are in screen coordinates, so the window's origin of (100, 100) is part
 * of each expected position. The measuring tests stand apart and need no window.
 */
#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

// A hover-sensitive view, as the flat button: the pointing hand inside, the arrow outside, only while its
// window is key.
class HoverView : public View {
public:
    using View::View;
    // Replaces the old areas instead of adding to them, so repeated calls leave one area that
    // matches the current bounds.
    void updateTrackingAreas() override {
        // Loops over a copy, because removing an area changes the view's own list during the loop.
        for (auto& area : std::vector(trackingAreas()))
            removeTrackingArea(*area);
        auto area = std::make_shared<TrackingArea>();
        area->rect = bounds();
        addTrackingArea(area);
    }
    void mouseEntered(const Event&) override { setCursor(Cursor::PointingHand); }
    void mouseExited(const Event&) override { setCursor(Cursor::Arrow); }
};

class Driver : public UiTest {
protected:
    std::shared_ptr<Window> w = window({100, 100, 300, 200});
    // Activation is needed for the window to be key, which the hover test depends on.
    void SetUp() override {
        ui.activate();
        w->makeKeyAndOrderFront();
    }
};

TEST_F(Driver, ClicksLandOnTheViewUnderTheScreenPoint) {
    auto button = recording({20, 20, 60, 30}, "button");
    w->contentView()->addSubview(button);
    ui.click(*button);
    // 100 + 20 + 60 / 2 = 150 across and 100 + 20 + 30 / 2 = 135 up.
    EXPECT_EQ(ui.center(*button), (Point{150, 135}));
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up"}));
}

// The release goes to the view that took the press, even though its window has left the screen in
// between.
TEST_F(Driver, ThePressSurvivesItsWindowBeingOrderedOut) {
    auto button = recording({20, 20, 60, 30}, "button");
    w->contentView()->addSubview(button);
    ui.press(ui.center(*button));
    w->orderOut();
    ui.release(ui.center(*button));
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up"}));
}

TEST_F(Driver, TypingReachesTheFocusedViewWithMacKeyCodes) {
    std::vector<std::uint16_t> codes;
    std::vector<std::uint64_t> flags;
    auto field = recording({0, 0, 300, 200}, "field");
    field->acceptsFocus = true;
    w->contentView()->addSubview(field);
    // Sees each key event before the field does; returning the event lets it continue, as the
    // field's log confirms.
    ui.app().addLocalMonitorForEvents(eventMaskFor(EventType::KeyDown), [&](const Event& e) {
        codes.push_back(e.keyCode);
        flags.push_back(e.modifierFlags);
        return std::optional<Event>(e);
    });
    w->makeFirstResponder(field.get());
    ui.type("vV中");
    EXPECT_EQ(log, (std::vector<std::string>{"field key:v", "field key:V", "field key:中"}));
    // Both forms of the letter share one key code and differ by the Shift flag. The Chinese
    // character has no key of its own and gets 0.
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{9, 9, 0}));
    EXPECT_EQ(flags, (std::vector<std::uint64_t>{0, ModifierFlag::Shift, 0}));
}

// The point (150, 120) is (50, 20) in the window, inside the button; (350, 250) is (250, 150), off
// the button but still in the window. The first point is tried again once the application is
// inactive, when the cursor must stay an arrow.
TEST_F(Driver, HoverAreasAreActiveOnlyInTheKeyWindow) {
    auto button = std::make_shared<HoverView>(Rect{0, 0, 100, 40});
    w->contentView()->addSubview(button);
    button->updateTrackingAreas();
    ui.hover({150, 120});
    EXPECT_EQ(ui.cursor(), Cursor::PointingHand);
    ui.hover({350, 250});
    EXPECT_EQ(ui.cursor(), Cursor::Arrow);

    ui.resignActive();
    ui.hover({150, 120});
    EXPECT_EQ(ui.cursor(), Cursor::Arrow) << "not the key window: no hover";
}

TEST_F(Driver, ReadsBackWhatTheUserSees) {
    auto card = std::make_shared<View>(Rect{10, 10, 150, 180});
    card->layer().setBackgroundColor(Color{0, 175 / 255.0, 204 / 255.0, 1});
    card->layer().setCornerRadius(5);
    card->layer().setContents(Image::named("no_such_picture"));
    w->contentView()->addSubview(card);
    EXPECT_TRUE(ui.isShown(*card));
    EXPECT_EQ(ui.imageName(*card), "no_such_picture") << "a missing picture still reports its name";
    EXPECT_TRUE(card->layer().contents()->isEmpty());
    EXPECT_EQ(ui.screenFrame(*card), (Rect{110, 110, 150, 180}));

    auto drawn = ui.render(*w);
    auto fills = drawn.operations(headless::RecordingGraphicsContext::Kind::Fill);
    ASSERT_EQ(fills.size(), 2u) << "window background, then the card";
    EXPECT_EQ(fills[1].area, (Rect{10, 10, 150, 180}));
    // Operations come in drawing order, so the card's fill is the second one, and its area is in
    // window coordinates, unlike the screen frame checked above.
    EXPECT_EQ(fills[1].color, card->layer().backgroundColor());
    EXPECT_EQ(drawn.operations(headless::RecordingGraphicsContext::Kind::Image).at(0).name,
              "no_such_picture");

    card->setHidden(true);
    EXPECT_FALSE(ui.isShown(*card));
    card->setHidden(false);
    w->orderOut();
    EXPECT_FALSE(ui.isShown(*card));
}

TEST_F(Driver, ChangesAreDisplayedOnceAtTheEndOfTheTurn) {
    // Flushes what the setup left pending, so that the count starts from a drawn window.
    ui.settle();
    const int before = ui.server().displays();
    auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
    w->contentView()->addSubview(v);
    v->layer().setBackgroundColor(Color{1, 0, 0, 1});
    v->layer().setBorderWidth(1);
    EXPECT_EQ(ui.server().displays(), before);
    ui.settle();
    // Adding the view and changing two layer properties cost a single display together.
    EXPECT_EQ(ui.server().displays(), before + 1);
}

struct MeasureCase {
    const char* text;
    // The wrapping limit; 0 means no limit, so that only a newline breaks the text.
    double width;
    Size expected;
};

// 10-point font: Latin 6 wide, CJK 10 wide, lines 12 high.
const MeasureCase kMeasures[] = {
    {"", 0, {0, 0}},
    {"abc", 0, {18, 12}},
    {"中文字", 0, {30, 12}},
    {"abcdef", 20, {18, 12 * 2 + 10}},
    {"中文字", 25, {20, 12 * 2 + 10}},
    {"ab\ncd", 0, {12, 12 * 2 + 10}},
};

class Measuring : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(Measuring, UsesFixedAdvancesAndWrapsBetweenCharacters) {
    headless::HeadlessTextMeasurer measurer;
    const MeasureCase& c = GetParam();
    EXPECT_EQ(measurer.measure(c.text, Font::systemFont(10), c.width, 10), c.expected) << c.text;
}

// The cases have no name field for caseName to use, so a failure is identified by the text printed
// with it.
INSTANTIATE_TEST_SUITE_P(Texts, Measuring, ::testing::ValuesIn(kMeasures));

} // namespace
} // namespace ui::testing
