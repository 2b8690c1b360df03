#include "shell/widgets/SVButton.h"

#include "platform/ui/UiTest.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTabItem.h"

namespace {

using ui::Color;
using ui::Rect;
using ui::testing::UiTest;

constexpr Color kWhite = Color::white();
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kDarkPanel = svkit::rgb(34, 34, 36);

class SVButtonTest : public UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 300, 200});
        button = std::make_shared<SVButton>(Rect{20, 20, 100, 40});
        button->setAction(
            [this](ui::Control& sender) { states.push_back(static_cast<ui::Button&>(sender).state()); });
        w->contentView()->addSubview(button);
        ui.activate();
        w->makeKeyAndOrderFront();
    }
    std::shared_ptr<ui::Window> w;
    std::shared_ptr<SVButton> button;
    std::vector<ui::StateValue> states;
};

TEST_F(SVButtonTest, ANewTitleKeepsTheColourAndANullColourChangesNothing) {
    button->setTitleColor(svkit::kTeal);
    button->setTitle("添加");
    EXPECT_EQ(button->ui::Button::titleColor(), svkit::kTeal);
    button->setTitleColor(std::nullopt);
    EXPECT_EQ(button->titleColor(), svkit::kTeal);
    EXPECT_EQ(button->title(), "添加");
    // The title follows the font set afterwards.
    button->setFont(ui::Font::systemFont(18));
    const auto texts = ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, svkit::kTeal);
}

TEST_F(SVButtonTest, EveryReleaseSendsTheActionAfterTheStateFlipped) {
    ui.click(*button);
    ui.press(ui.center(*button));
    EXPECT_EQ(states.size(), 1u) << "nothing is sent at the press";
    ui.release({390, 290});
    EXPECT_EQ(states, (std::vector{ui::StateValue::On, ui::StateValue::Off}));
    // Setting the state by hand sends nothing.
    button->setState(ui::StateValue::On);
    EXPECT_EQ(states.size(), 2u);
    button->setEnabled(false);
    ui.click(*button);
    EXPECT_EQ(states.size(), 2u);
}

struct LookCase {
    std::string name;
    // Before the press.
    std::optional<Color> background;
    std::optional<Color> border;
    std::optional<Color> title;
    // Pressed-state colours.
    std::optional<Color> highlightBackground;
    std::optional<Color> highlightBorder;
    std::optional<Color> highlightTitle;
};

class PressLook : public SVButtonTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PressLook, ThePressShowsThePressedColoursAndTheReleasePutsTheLookBack) {
    const LookCase& c = GetParam();
    button->setTitle("Go");
    button->layer().setBackgroundColor(c.background);
    button->layer().setBorderColor(c.border);
    button->setTitleColor(c.title);
    button->setHighlightBackGroundColor(c.highlightBackground);
    button->setHighlightBorderColor(c.highlightBorder);
    button->setHighlightTitleColor(c.highlightTitle);
    const Color shownTitle = button->ui::Button::titleColor();

    ui.press(ui.center(*button));
    EXPECT_EQ(button->layer().backgroundColor(),
              c.highlightBackground ? c.highlightBackground : c.background);
    EXPECT_EQ(button->layer().borderColor(), c.highlightBorder ? c.highlightBorder : c.border);
    EXPECT_EQ(button->ui::Button::titleColor(), c.highlightTitle.value_or(shownTitle));

    ui.release(ui.center(*button));
    EXPECT_EQ(button->layer().backgroundColor(), c.background);
    EXPECT_EQ(button->layer().borderColor(), c.border);
    EXPECT_EQ(button->ui::Button::titleColor(), shownTitle);
    EXPECT_EQ(states.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressLook,
    ::testing::Values(
        LookCase{"plain", kClear, std::nullopt, std::nullopt, {}, {}, {}},
        LookCase{"teal call to action", svkit::kTeal, std::nullopt, kWhite, {}, {}, {}},
        LookCase{"icon on a dark panel", kDarkPanel, std::nullopt, std::nullopt, {}, {}, {}},
        LookCase{"pressed colours", kWhite, svkit::kTeal, svkit::kTeal, svkit::kTeal, kWhite, kWhite},
        LookCase{
            "pressed title without own colour", kClear, std::nullopt, std::nullopt, {}, {}, svkit::kTeal}),
    ui::testing::caseName);

TEST_F(SVButtonTest, ThePointingHandShowsOnlyWhileTheWindowIsKey) {
    ui.hover(ui.center(*button));
    EXPECT_EQ(ui.cursor(), ui::Cursor::PointingHand);
    ui.hover({390, 290});
    EXPECT_EQ(ui.cursor(), ui::Cursor::Arrow);

    // A resized button hovers over its new bounds.
    button->setFrameSize({200, 40});
    ui.hover({100 + 20 + 180, 100 + 40});
    EXPECT_EQ(ui.cursor(), ui::Cursor::PointingHand);
    ui.hover({390, 290});

    auto other = window({500, 100, 200, 100});
    other->makeKeyAndOrderFront();
    ASSERT_FALSE(w->isKeyWindow());
    ui.hover(ui.center(*button));
    EXPECT_EQ(ui.cursor(), ui::Cursor::Arrow);
}

TEST_F(UiTest, ASidebarEntryLaysOutItsIconAndTextAndTakesClicksOnBoth) {
    auto w = window({100, 100, 200, 100});
    auto item = std::make_shared<SVTabItem>(Rect{0, 30, 180, 50});
    int clicks = 0;
    item->setAction([&](ui::Control&) { ++clicks; });
    item->setImageName("mouseSetting_icon");
    item->setTitleName("按键功能设置");
    item->setTitleColor(svkit::kTeal);
    w->contentView()->addSubview(item);
    w->makeKeyAndOrderFront();
    ui.settle();

    EXPECT_EQ(item->imageView()->frame(), (Rect{24, 13, 24, 24}));
    EXPECT_EQ(item->titleLabel()->frame(), (Rect{53, 15, 127, 20}));
    EXPECT_EQ(item->titleLabel()->stringValue(), "按键功能设置");
    EXPECT_EQ(item->titleLabel()->textColor(), svkit::kTeal);
    EXPECT_EQ(item->titleLabel()->font(), ui::Font::systemFont(14));
    EXPECT_EQ(item->title(), "");
    ui.click(*item->imageView());
    ui.click(*item->titleLabel());
    EXPECT_EQ(clicks, 2);
}

} // namespace
