/*
 * Clicks buttons in a test window and checks the state, the actions sent and what is drawn. A
 * click flips the state by the button's type first and then calls the action, so a handler can
 * read the new state from its sender. The drawing tests render the window into a recording of
 * operations and compare names and areas instead of pixels.
 */
#include "platform/ui/Button.h"

#include "UiTest.h"

namespace ui::testing {
namespace {

struct ClickCase {
    std::string name;
    Button::Type type;
    StateValue before;
    StateValue after;
};

// Takes the window helpers from UiTest and the parameter from WithParamInterface, as UiTest is not
// itself parameterised.
class ButtonClick : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClick, StateFlipsBeforeTheActionIsSent) {
    const ClickCase& c = GetParam();
    auto w = window({100, 100, 200, 100});
    auto button = Button::withTitle("OK");
    button->setFrame({20, 20, 80, 30});
    button->setButtonType(c.type);
    button->setState(c.before);
    std::vector<StateValue> seen;
    // Records the state as the action sees it, which a check after the click could not tell apart
    // from a later change. The vector's size also shows whether the action was sent more than
    // once.
    button->setAction([&](Control& sender) { seen.push_back(static_cast<Button&>(sender).state()); });
    w->contentView()->addSubview(button);
    w->makeKeyAndOrderFront();

    ui.click(*button);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.after);
    EXPECT_EQ(button->state(), c.after);
    EXPECT_FALSE(button->isHighlighted());
}

// A momentary button keeps its state, a mixed one goes to On, and a radio button that is on stays
// on when clicked again, where a switch would go off.
INSTANTIATE_TEST_SUITE_P(
    Types, ButtonClick,
    ::testing::Values(ClickCase{"momentary", Button::Type::MomentaryPushIn, StateValue::Off, StateValue::Off},
                      ClickCase{"push on", Button::Type::PushOnPushOff, StateValue::Off, StateValue::On},
                      ClickCase{"push off", Button::Type::PushOnPushOff, StateValue::On, StateValue::Off},
                      ClickCase{"switch off", Button::Type::Switch, StateValue::On, StateValue::Off},
                      ClickCase{"toggle mixed", Button::Type::Toggle, StateValue::Mixed, StateValue::On},
                      ClickCase{"radio stays on", Button::Type::Radio, StateValue::On, StateValue::On}),
    caseName);

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 200, 100});
        // The handler counts through this, so a test can tell that nothing was sent as well as
        // that something was.
        button = Button::withTitle("OK", [this](Control&) { ++actions; });
        button->setFrame({20, 20, 80, 30});
        w->contentView()->addSubview(button);
        w->makeKeyAndOrderFront();
    }
    std::shared_ptr<Window> w;
    std::shared_ptr<Button> button;
    int actions = 0;
};

TEST_F(ButtonTest, SettingTheStateSendsNothing) {
    button->setButtonType(Button::Type::Switch);
    button->setState(StateValue::On);
    button->setState(StateValue::Off);
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, ReleasingOutsideAbandonsThePress) {
    ui.press(ui.center(*button));
    EXPECT_TRUE(button->isHighlighted());
    // Inside the window but outside the button: the window starts at (100, 100) and the button 20
    // further in, so its left edge is at x = 120. Ending the press there clears the highlight
    // without sending.
    ui.release({110, 190});
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, DisabledButtonsIgnoreClicksAndPerformClick) {
    button->setEnabled(false);
    ui.click(*button);
    // A call from code obeys the disabled state just as the mouse does.
    button->performClick();
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, PlainTitleDropsTheColourOfAnAttributedOne) {
    AttributedString title("Go");
    // The range covers both letters of the title, and titleColor then reports this colour for the
    // button.
    title.addAttributes({0, 2}, std::nullopt, Color{0, 175 / 255.0, 204 / 255.0, 1});
    button->setAttributedTitle(title);
    EXPECT_EQ(button->titleColor(), (Color{0, 175 / 255.0, 204 / 255.0, 1}));
    button->setTitle("Stop");
    // Setting a plain title returns the colour to the default instead of keeping the last one.
    EXPECT_EQ(button->titleColor(), Button::kControlTextColor);
}

TEST_F(ButtonTest, DrawsTheImageAndTheTitleSideBySide) {
    button->setImage(Image("Icon", {16, 16}));
    ui.settle();
    auto drawn = ui.render(*w);
    auto images = drawn.operations(headless::RecordingGraphicsContext::Kind::Image);
    auto texts = drawn.operations(headless::RecordingGraphicsContext::Kind::Text);
    ASSERT_EQ(images.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(images[0].name, "Icon");
    EXPECT_EQ(texts[0].name, "OK");
    // Strictly less, so the image ends before the title begins and the two do not touch.
    EXPECT_LT(images[0].area.maxX(), texts[0].area.minX());
    EXPECT_EQ(ui.imageName(*button), "Icon");
}

TEST_F(ButtonTest, AnImageLargerThanTheButtonIsScaledDownProportionally) {
    struct Case {
        Size image;
        Size drawn;
    };
    // The button is 80 by 30.
    const Case cases[] = {{{16, 16}, {16, 16}},
                          {{48, 48}, {30, 30}},
                          {{120, 30}, {80, 20}},
                          {{40, 60}, {20, 30}},
                          {{80, 30}, {80, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.image.width) + "x" +
                     ::testing::PrintToString(c.image.height));
        button->setImage(Image("Icon", c.image));
        // Lets the change of image take effect before the window is rendered again.
        ui.settle();
        auto images = ui.render(*w).operations(headless::RecordingGraphicsContext::Kind::Image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_DOUBLE_EQ(images[0].area.size.width, c.drawn.width);
        EXPECT_DOUBLE_EQ(images[0].area.size.height, c.drawn.height);
    }
}

} // namespace
} // namespace ui::testing
