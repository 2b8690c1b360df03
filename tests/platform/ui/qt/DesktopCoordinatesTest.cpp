/*
 * Checks the conversion between Qt's desktop coordinates, where y grows downwards, and the
 * model's, whose origin is the primary screen's bottom left corner with y growing upwards. The
 * parameterised test feeds each screen layout through both directions, and the last test checks
 * the frames of the screens themselves. The first screen in a list counts as the primary.
 */
#include "platform/ui/qt/DesktopCoordinates.h"

#include <gtest/gtest.h>

namespace ui::qt {
namespace {

struct ConversionCase {
    std::string name;
    std::vector<DesktopCoordinates::QtScreen> screens;
    Rect model;
    Rect qt;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, RectanglesGoBothWays) {
    const DesktopCoordinates coordinates(GetParam().screens);
    EXPECT_EQ(coordinates.toQt(GetParam().model), GetParam().qt);
    EXPECT_EQ(coordinates.toModel(GetParam().qt), GetParam().model);
    EXPECT_EQ(coordinates.toModel(coordinates.toQt(Point{12, 34})), (Point{12, 34}));
}

const DesktopCoordinates::QtScreen kLaptop{{0, 0, 1440, 900}, {0, 25, 1440, 875}};
// A second screen left of the laptop and higher up: the desktop's top-left is no screen's corner.
const DesktopCoordinates::QtScreen kLeftMonitor{{-1920, -300, 1920, 1080}, {-1920, -300, 1920, 1040}};
// The primary screen itself away from Qt's origin.
const DesktopCoordinates::QtScreen kOffsetPrimary{{1920, 300, 1440, 900}, {1920, 300, 1440, 900}};

// A rectangle's model y is the primary's bottom edge in Qt minus the rectangle's y and height:
// with the offset primary, 300 + 900 - 0 - 10 = 1190, and x shifts by 1920. Without screens the
// bottom edge counts as 0, so 0 - 5 - 10 = -15.
INSTANTIATE_TEST_SUITE_P(
    Screens, Conversion,
    ::testing::Values(
        ConversionCase{"bottom left corner", {kLaptop}, {0, 0, 100, 50}, {0, 850, 100, 50}},
        ConversionCase{"top of the primary", {kLaptop}, {20, 850, 100, 50}, {20, 0, 100, 50}},
        ConversionCase{
            "on the left monitor", {kLaptop, kLeftMonitor}, {-1000, 500, 200, 100}, {-1000, 300, 200, 100}},
        ConversionCase{
            "primary not at the origin", {kOffsetPrimary, kLaptop}, {0, 0, 10, 10}, {1920, 1190, 10, 10}},
        ConversionCase{"no screens", {}, {5, 5, 10, 10}, {5, -15, 10, 10}}),
    [](const auto& info) {
        // GoogleTest takes no spaces in parameter names, so they are dropped; the names must still
        // differ afterwards.
        std::string n = info.param.name;
        std::erase(n, ' ');
        return n;
    });

TEST(DesktopCoordinates, ScreensComeOutInModelCoordinatesPrimaryFirst) {
    const DesktopCoordinates coordinates({kLaptop, kLeftMonitor});
    const std::vector<Screen> screens = coordinates.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].frame(), (Rect{0, 0, 1440, 900}));
    // The menu bar's 25 points come off the top, the model's larger y.
    EXPECT_EQ(screens[0].visibleFrame(), (Rect{0, 0, 1440, 875}));
    // The primary's height flips this screen too: 900 - (-300) - 1080 = 120.
    EXPECT_EQ(screens[1].frame(), (Rect{-1920, 120, 1920, 1080}));
    EXPECT_EQ(screens[1].visibleFrame(), (Rect{-1920, 160, 1920, 1040}));
}

} // namespace
} // namespace ui::qt
