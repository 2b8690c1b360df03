#include "General/QZKit/QZMake.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

class QZMake : public ::testing::Test {
protected:
    platform::TestContext context;
    ui::headless::UiDriver ui;
};

TEST_F(QZMake, BuildersHandBackTheObjectTheyMadeOrWereGiven) {
    auto button = qz_make<ui::Button>([](ui::Button& b) { b.setTitle("made"); });
    EXPECT_EQ(button->title(), "made");
    auto any = qz_anyMake<ui::Button>([](auto& b) { b.setTag(7); });
    EXPECT_EQ(any->tag(), 7);

    ui::Button& same = qz_put(*button, [](ui::Button& b) { b.setTag(1); });
    EXPECT_EQ(&same, button.get());
    const auto& chained =
        qz_put(qz_anyPut(button, [](auto& b) { b.setTag(2); }), [](ui::Button& b) { b.setTitle("chained"); });
    EXPECT_EQ(chained.get(), button.get());
    EXPECT_EQ(button->tag(), 2);
    EXPECT_EQ(button->title(), "chained");
}

TEST_F(QZMake, OnMeansExactlyTheOnState) {
    ui::Button button;
    for (auto [state, on] : {std::pair{ui::StateValue::On, true}, std::pair{ui::StateValue::Off, false},
                             std::pair{ui::StateValue::Mixed, false}}) {
        button.setState(state);
        EXPECT_EQ(qz_isOn(button), on);
    }
    qz_setIsOn(button, true);
    EXPECT_EQ(button.state(), ui::StateValue::On);
    qz_setIsOn(button, false);
    EXPECT_EQ(button.state(), ui::StateValue::Off);
}

// The headless 10-pt font: Latin advance 0.6 x 10 = 6 pt, lines 12 pt high.
TEST_F(QZMake, TextHeightsWrapAtTheWidth) {
    const ui::Font font = ui::Font::systemFont(10);
    const std::string text(20, 'a');
    EXPECT_DOUBLE_EQ(textHeightWithWidth(text, font, {}, 0), 12);
    EXPECT_DOUBLE_EQ(textHeightWithWidth(text, font, {}, 60), 24);
    ui::ParagraphStyle spaced;
    spaced.lineSpacing = 10;
    EXPECT_DOUBLE_EQ(textHeightWithWidth(text, font, spaced, 60), 34);

    // The field's text area is 6 pt narrower than the field; the bezel adds 4.
    ui::TextField field({0, 0, 66, 22});
    field.setFont(font);
    field.setStringValue(text);
    EXPECT_DOUBLE_EQ(textHeight(field), 28);
    field.setStringValue("");
    EXPECT_DOUBLE_EQ(textHeight(field), 16);
}

} // namespace
