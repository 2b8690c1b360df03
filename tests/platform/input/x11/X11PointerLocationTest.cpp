/*
 * Moves the pointer over one X connection and checks the point that X11PointerLocation reports
 * over another.
 */
#include "platform/input/x11/X11PointerLocation.h"

#include "support/XvfbFixture.h"

using namespace platform;

namespace {

using X11PointerLocationTest = XvfbFixture;

// The fixture's server has one 640 x 480 screen: X's top row is the toolkit's y = 480.
TEST_F(X11PointerLocationTest, RootPixelsBecomeBottomLeftPoints) {
    struct Case {
        int x, y;
        ui::Point expected;
    };
    // The expected y is 480 minus X's y, so 80 becomes 400 and the last row, 479, becomes 1.
    const Case cases[] = {
        {100, 80, {100, 400}},
        {0, 0, {0, 480}},
        {639, 479, {639, 1}},
        {320, 240, {320, 240}},
    };
    const X11PointerLocation pointer(*backend);
    for (const Case& c : cases) {
        XWarpPointer(client->display(), None, client->root(), 0, 0, 0, 0, c.x, c.y);
        // Waits until the server has carried out the warp, since requests on two connections have
        // no order between them.
        XSync(client->display(), False);
        const auto where = pointer.location();
        ASSERT_TRUE(where) << c.x << "," << c.y;
        EXPECT_EQ(std::make_pair(where->x, where->y), std::make_pair(c.expected.x, c.expected.y))
            << c.x << "," << c.y;
    }
}

} // namespace
