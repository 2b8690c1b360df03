#include "core/mouseLocationInScreen.h"

#include "platform/input/FixedPointerLocation.h"
#include "platform/ui/headless/HeadlessWindowServer.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A 1920 x 1080 primary screen, a 1280 x 1024 one to its right and a 1280 x 1024 one to its left.
class MouseLocationInScreen : public ::testing::Test {
protected:
    MouseLocationInScreen() {
        auto& server =
            context.setService<ui::WindowServer>(std::make_unique<ui::headless::HeadlessWindowServer>());
        const ui::Rect primary(0, 0, 1920, 1080), right(1920, 0, 1280, 1024), left(-1280, 0, 1280, 1024);
        server.setScreens({{primary, primary}, {right, right}, {left, left}});
    }

    platform::TestContext context;
    platform::FixedPointerLocation& pointer =
        context.setService<platform::PointerLocation>(std::make_unique<platform::FixedPointerLocation>());
};

TEST_F(MouseLocationInScreen, ThePointerIsMeasuredFromItsScreensCorner) {
    struct Case {
        const char* name;
        std::optional<ui::Point> pointer;
        ui::Point expected;
    };
    const Case cases[] = {
        {"second screen", ui::Point{2000, 100}, {80, 100}},
        {"primary screen", ui::Point{100, 500}, {100, 500}},
        {"top row of the primary screen", ui::Point{100, 1080}, {100, 1080}},
        {"left edge of the second screen", ui::Point{1920, 50}, {0, 50}},
        {"screen left of the primary", ui::Point{-100, 300}, {1180, 300}},
        {"above the second screen", ui::Point{2000, 1050}, {0, 0}},
        {"below every screen", ui::Point{100, 0}, {0, 0}},
        {"beyond every screen", ui::Point{5000, 10}, {0, 0}},
        {"the desktop cannot tell", std::nullopt, {0, 0}},
    };
    for (const Case& c : cases) {
        pointer.setLocation(c.pointer);
        const ui::Point got = mouseLocationInScreen();
        EXPECT_EQ(std::make_pair(got.x, got.y), std::make_pair(c.expected.x, c.expected.y)) << c.name;
    }
}

} // namespace
