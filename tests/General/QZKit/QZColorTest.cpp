#include "General/QZKit/QZColor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

struct HexCase {
    const char* text;
    ui::Color expected;
};

TEST(QZColor, HexTextGivesItsColourOrWhite) {
    const ui::Color white = ui::Color::white();
    const HexCase cases[] = {
        {"#ff0000", {1, 0, 0, 1}},
        {"#FF0000", {1, 0, 0, 1}},
        {"#00Ff7f", {0, 1, 127 / 255.0, 1}},
        {"#102030", {16 / 255.0, 32 / 255.0, 48 / 255.0, 1}},
        {"FF0000", white},
        {"#FF00", white},
        {"#GG0000", white},
        {"#ff00000", white},
        {"#ff0000\n", white},
        {" #ff0000", white},
        {"#-f0000", white},
        {"", white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qz_colorWithHexString(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(qz_colorWithHexString("#000000", 0.25), (ui::Color{0, 0, 0, 0.25}));
    EXPECT_EQ(qz_colorWithHexString("nope", 0.25), white) << "white stays opaque";
}

TEST(QZColor, IntegerComponentsAreDividedAndNotClamped) {
    EXPECT_EQ(qz_colorWithIntR(255, 0, 51), (ui::Color{1, 0, 0.2, 1}));
    EXPECT_EQ(qz_colorWithIntR(510, -255, 0, 0.5), (ui::Color{2, -1, 0, 0.5}));
}

TEST(QZColor, RandomColoursStayInTheLightRangeOnHundredthSteps) {
    std::set<long> seen;
    for (int i = 0; i < 2000; ++i) {
        ui::Color color = qz_randomColor();
        EXPECT_EQ(color.alpha, 1.0);
        for (double component : {color.red, color.green, color.blue}) {
            long hundredths = std::lround(component * 100);
            EXPECT_GE(hundredths, 61);
            EXPECT_LE(hundredths, 100);
            EXPECT_NEAR(component * 100, static_cast<double>(hundredths), 1e-9);
            seen.insert(hundredths);
        }
    }
    EXPECT_EQ(seen.size(), 40u) << "every step is reachable";
}

} // namespace
