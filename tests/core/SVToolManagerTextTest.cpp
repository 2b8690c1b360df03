/*
 * Checks the two text measures of SVToolManager against a headless measurer with fixed advances,
 * so the expected numbers can be worked out by hand. The fixture puts the measurer into its
 * TestContext before a test body runs, and both measures add 2 points to the measured text.
 */
#include "core/SVToolManager.h"
#include "platform/ui/headless/HeadlessTextMeasurer.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

// The headless measurer: at 10 points a Latin character advances 6, a wide one 10, and a line is 12 high.
class SVToolManagerText : public ::testing::Test {
protected:
    SVToolManagerText() {
        context.setService<ui::TextMeasurer>(std::make_unique<ui::headless::HeadlessTextMeasurer>());
    }

    platform::TestContext context;
    const ui::Font font = ui::Font::systemFont(10);
};

struct TextCase {
    const char* name;
    const char* text;
    // The height limit in the width cases, the wrapping width in the height cases.
    double bound;
    double expected;
};

TEST_F(SVToolManagerText, WidthIsTheWidestLinePlusTwoPoints) {
    const TextCase cases[] = {
        {"empty", "", 12, 2},
        {"one line", "abc", 12, 20},
        {"widest of two lines", "ab\nabcd", 12, 26},
        {"wide characters", "你好", 12, 22},
        {"a low height wraps nothing", "abcdef", 1, 38},
    };
    for (const TextCase& c : cases)
        EXPECT_DOUBLE_EQ(SVToolManager::textWidth(c.text, c.bound, font), c.expected) << c.name;
}

// At width 18 three characters of 6 fit, so "abcdef" takes two lines: 2 * 12 + 2 = 26.
TEST_F(SVToolManagerText, HeightIsTheWrappedLinesPlusTwoPoints) {
    const TextCase cases[] = {
        {"empty", "", 100, 2},
        {"fits one line", "abc", 100, 14},
        {"wraps at the width", "abcdef", 18, 26},
        {"line break", "a\nb", 100, 26},
        {"wide characters wrap sooner", "你好你", 25, 26},
    };
    for (const TextCase& c : cases)
        EXPECT_DOUBLE_EQ(SVToolManager::textHeight(c.text, c.bound, font), c.expected) << c.name;
}

TEST_F(SVToolManagerText, TheFontSizeScalesTheMeasure) {
    // A bound of 0 does not wrap the text: 3 * 12 + 2 = 38 wide, 24 + 2 = 26 high.
    EXPECT_DOUBLE_EQ(SVToolManager::textWidth("abc", 0, ui::Font::systemFont(20)), 38);
    EXPECT_DOUBLE_EQ(SVToolManager::textHeight("abc", 0, ui::Font::systemFont(20)), 26);
}

} // namespace
