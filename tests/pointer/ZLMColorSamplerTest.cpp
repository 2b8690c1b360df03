/*
 * Opens the magnifying lens through the pen manager on a headless desktop and checks where it
 * sits, what it captured and how it draws. The desktop picture encodes each pixel's position in
 * its colour, so a captured pixel can be compared with the point expected there. The lens opens
 * with its lower-left corner at the pointer and no image; the first move centres it and gives it a
 * capture, so tests send a move before they read the image. Pointer positions count y from the
 * bottom and picture rows from the top, so expected rows are flipped by the screen's height.
 */
#include "pointer/ZLMColorSampler.h"

#include "PointerTestBed.h"
#include "platform/ui/Window.h"
#include "pointer/ZLMColorSamplerView.h"
#include "pointer/ZLMColorSamplerWindow.h"

#include <gtest/gtest.h>

using pointertest::OverlayBed;
using Kind = ui::headless::RecordingGraphicsContext::Kind;

namespace {

// A desktop whose every point tells where it is: red the x, green the y from the top, both modulo 256.
ui::Image coordinatePicture(int width, int height) {
    // Points 256 apart look alike, which is enough to catch a shift smaller than that. The alpha
    // of 255 sets the picture apart from the clear area beyond a screen.
    auto bitmap = std::make_shared<ui::Bitmap>(width, height, ui::Bitmap::Format::RGBA8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->setPixel(x, y, {std::uint8_t(x % 256), std::uint8_t(y % 256), 128, 255});
    return ui::Image("desktop", {double(width), double(height)}, std::move(bitmap));
}

// Must use the same formula as coordinatePicture. The point counts from the top left and must not
// be negative: {600, 350} gives red 600 - 512 = 88 and green 350 - 256 = 94.
ui::Bitmap::Pixel at(ui::Point topLeft) {
    return {std::uint8_t(int(topLeft.x) % 256), std::uint8_t(int(topLeft.y) % 256), 128, 255};
}

struct LensBed : OverlayBed {
    LensBed() {
        // The screens are captured when the lens opens, so the picture has to be in place before
        // that.
        ui.server().setDesktopPicture(coordinatePicture(1440, 900));
        manager->setLaserPenStatus(SVLaserPenManager::kMagnifier);
    }
    ZLMColorSampler& sampler() { return ZLMColorSampler::sharedInstance(); }
    // Borrowed from the sampler and null once the lens has closed, so fetch it again after a close
    // or a reopening.
    ZLMColorSamplerWindow* lens() { return sampler().screenPickerWindow().get(); }
    // Counts lenses among the application's windows instead of asking the sampler, so a lens that
    // the sampler forgot but left on the screen is noticed.
    int lensesShown() {
        int n = 0;
        for (ui::Window* w : ui.app().orderedWindows())
            n += dynamic_cast<ZLMColorSamplerWindow*>(w) != nullptr;
        return n;
    }
};

} // namespace

TEST(ZLMColorSampler, OpensAtThePointerWithTheDefaultsAndCentresOnItAtTheFirstMove) {
    LensBed bed;
    // An ordinary window that opening the lens must take off the screen, as checked below.
    auto main = std::make_shared<ui::Window>(ui::Rect{100, 100, 400, 300}, ui::Window::Titled);
    main->makeKeyAndOrderFront();
    bed.pointAt({500, 400});
    bed.manager->showLaserPenEffect();
    ZLMColorSamplerWindow* lens = bed.lens();
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->frame(), (ui::Rect{500, 400, 300, 300}));
    EXPECT_EQ(lens->level(), 101);
    // The zoom sets how much is captured: 300 points of lens at 1.5 show 300 / 1.5 = 200 points of
    // desktop.
    EXPECT_EQ(lens->pixelZoom(), 1.5);
    EXPECT_TRUE(lens->isKeyWindow());
    EXPECT_FALSE(lens->isOpaque());
    EXPECT_FALSE(lens->image());
    EXPECT_EQ(lens->shape(), ui::Path::oval({0, 0, 300, 300}));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(bed.ui.app().isActive());
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 1);
    // The screens are captured before the lens shows.
    EXPECT_EQ(bed.ui.server().captures(), (std::vector<ui::Rect>{{0, 0, 1440, 900}}));

    bed.moveElsewhere({700, 450});
    // Now centred: 700 - 150 = 550 and 450 - 150 = 300.
    EXPECT_EQ(lens->frame(), (ui::Rect{550, 300, 300, 300}));
    ASSERT_TRUE(lens->image());
    const ui::Image& capture = *lens->image();
    EXPECT_EQ(capture.size(), (ui::Size{200, 200}));
    // 200 points centred on the pointer: from x 600 and, top-down, from y 900 - 450 - 100 = 350.
    EXPECT_EQ(capture.bitmap()->pixel(0, 0), at({600, 350}));
    // The opposite corner, 600 + 199 = 799 and 350 + 199 = 549, proves that the capture is neither
    // scaled nor flipped.
    EXPECT_EQ(capture.bitmap()->pixel(199, 199), at({799, 549}));
    EXPECT_EQ(lens->samplerView().image(), lens->image());
}

TEST(ZLMColorSampler, EventsOverTheLensAndElsewhereBothMoveIt) {
    LensBed bed;
    bed.pointAt({500, 400});
    bed.manager->showLaserPenEffect();
    // This point lies inside the lens, which covers 500..800 by 400..700, so our own window gets
    // the event; the move after it happens outside our windows.
    bed.ui.hover({510, 410});
    EXPECT_EQ(bed.lens()->frame().origin, (ui::Point{360, 260}));
    bed.moveElsewhere({100, 100});
    EXPECT_EQ(bed.lens()->frame().origin, (ui::Point{-50, -50}));
}

TEST(ZLMColorSampler, NearAnEdgeTheSquareReachesBeyondTheScreenWhichIsClearThere) {
    LensBed bed;
    bed.pointAt({5, 5});
    bed.manager->showLaserPenEffect();
    bed.moveElsewhere({5, 5});
    // Half of the 200-point square lies on each side of the pointer: 5 - 100 = -95 across, and 900
    // - 5 - 100 = 795 down from the top.
    const ui::Bitmap& capture = *bed.lens()->image()->bitmap();
    // From x -95 and, top-down, y 795: the left 95 columns and the bottom 95 rows lie off the screen.
    EXPECT_EQ(capture.pixel(94, 0).alpha, 0);
    EXPECT_EQ(capture.pixel(95, 0), at({0, 795}));
    // Row 104 is 795 + 104 = 899, the screen's last; row 105 is already below it. The column is
    // -95 + 150 = 55.
    EXPECT_EQ(capture.pixel(150, 104), at({55, 899}));
    EXPECT_EQ(capture.pixel(150, 105).alpha, 0);
}

TEST(ZLMColorSampler, CaptureSquareFollowsTheHeightsOfTheMainAndTheDeepestScreen) {
    struct Case {
        ui::Point p;
        double side, mainHeight, deepestHeight;
        ui::Rect expected;
    };
    // The rows fit a rule that truncates the pointer and half the side: 33.3 gives 16, so x is 700
    // - 16 = 684. The top is mainHeight less the difference of the two heights, less y and the
    // half: 1080 - 180 - 450 - 100 = 350, and with the heights swapped 900 - 180 - 450 - 100 =
    // 170.
    const Case cases[] = {
        {{700.7, 450.2}, 200, 900, 900, {600, 350, 200, 200}},
        {{5, 5}, 200, 900, 900, {-95, 795, 200, 200}},
        {{700, 450}, 33.3, 900, 900, {684, 434, 33.3, 33.3}},
        {{700, 450}, 200, 1080, 900, {600, 350, 200, 200}},
        {{700, 450}, 200, 900, 1080, {600, 170, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.p.x << "," << c.p.y << " " << c.mainHeight << " " << c.deepestHeight);
        EXPECT_EQ(ZLMColorSamplerWindow::captureRect(c.p, c.side, c.mainHeight, c.deepestHeight), c.expected);
    }
}

TEST(ZLMColorSampler, OnASecondTallerScreenTheSquareIsStillUnderThePointer) {
    LensBed bed;
    bed.ui.server().setScreens({ui::Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}),
                                ui::Screen({1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, 2)});
    // The picture spans both screens: 1440 + 1920 = 3360 wide, and as high as the taller one.
    bed.ui.server().setDesktopPicture(coordinatePicture(3360, 1080));
    bed.pointAt({2000, 500});
    bed.manager->showLaserPenEffect();
    // Both screens are captured whole when the lens opens, not just the one under the pointer.
    EXPECT_EQ(bed.ui.server().captures(), (std::vector<ui::Rect>{{0, 0, 1440, 900}, {1440, 0, 1920, 1080}}));
    bed.moveElsewhere({2000, 500});
    // The lens is on the second screen, so it is the main one: 1080 high against the deepest's 900.
    const ui::Image& capture = *bed.lens()->image();
    EXPECT_EQ(capture.size(), (ui::Size{200, 200}));
    // The second screen has two pixels to a point, so 200 points come out as 400 pixels.
    EXPECT_EQ(capture.bitmap()->width(), 400);
    // Desktop picture rows run from the top of the 1080-point span: y 1080 - 600 = 480 at the square's top.
    EXPECT_EQ(capture.bitmap()->pixel(0, 0), at({1900, 480}));
}

TEST(ZLMColorSampler, TheCaptureHoldsOurOtherWindowsButNeverTheLens) {
    LensBed bed;
    // Centred on the pointer and half as wide as the captured square, so the middle of the capture
    // shows this window and its corner still shows the desktop.
    auto window = std::make_shared<ui::Window>(ui::Rect{650, 400, 100, 100}, ui::Window::Borderless);
    window->setBackgroundColor(ui::Color{0, 0, 1, 1});
    window->orderFront();
    bed.pointAt({700, 450});
    bed.manager->showLaserPenEffect();
    bed.moveElsewhere({700, 450});
    const ui::Bitmap& first = *bed.lens()->image()->bitmap();
    // Pixel (100, 100) is the square's middle, inside the blue window. Pixel (10, 10) is the
    // desktop at 600 + 10 and 350 + 10.
    EXPECT_EQ(first.pixel(100, 100), (ui::Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(first.pixel(10, 10), at({610, 360}));
    // Opened again where it shows: the new capture is taken with the old lens gone.
    bed.manager->showLaserPenEffect();
    EXPECT_EQ(bed.lensesShown(), 1);
    bed.moveElsewhere({700, 450});
    EXPECT_EQ(*bed.lens()->image()->bitmap(), first);
    // Opening again must not hide the cursor a second time, or one dismissal would leave it
    // hidden.
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 1);
}

TEST(ZLMColorSampler, LosingKeyClosesTheLensAndALaterDismissIsHarmless) {
    LensBed bed;
    bed.manager->showLaserPenEffect();
    auto other = std::make_shared<ui::Window>(ui::Rect{0, 0, 200, 200}, ui::Window::Titled);
    // Another window takes key status from the lens, which is what closes it; nothing here calls
    // dismiss yet.
    other->makeKeyAndOrderFront();
    bed.ui.settle();
    EXPECT_FALSE(bed.lens());
    EXPECT_EQ(bed.lensesShown(), 0);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
    // The lens has already closed and shown the cursor. Neither of these dismissals may show it
    // again, so the count has to stay at 0.
    ZLMColorSampler::dismiss();
    bed.manager->dismissEffect();
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
    EXPECT_EQ(bed.monitors.globalCount(), 0u);
}

TEST(ZLMColorSampler, TheEffectsDismissClosesTheLens) {
    LensBed bed;
    bed.manager->showLaserPenEffect();
    bed.manager->dismissEffect();
    EXPECT_FALSE(bed.lens());
    EXPECT_EQ(bed.lensesShown(), 0);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
    EXPECT_EQ(bed.monitors.globalCount(), 0u);
    // Moves after the close reach no lens.
    bed.moveElsewhere({10, 10});
}

TEST(ZLMColorSampler, WithoutScreensAMoveIsIgnored) {
    LensBed bed;
    bed.pointAt({500, 400});
    bed.manager->showLaserPenEffect();
    // The screens vanish while the lens is open. With nothing to measure or capture, the move must
    // leave both the frame and the missing image as they were.
    bed.ui.server().setScreens({});
    bed.moveElsewhere({700, 450});
    EXPECT_EQ(bed.lens()->frame().origin, (ui::Point{500, 400}));
    EXPECT_FALSE(bed.lens()->image());
}

TEST(ZLMColorSampler, DrawsTheCaptureUnsmoothedInACircleWithItsMarkerAndRings) {
    // Before the first move there is no capture, yet the clip, marker and rings must be drawn all
    // the same.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        LensBed bed;
        bed.pointAt({500, 400});
        bed.manager->showLaserPenEffect();
        if (moved) bed.moveElsewhere({500, 400});
        ZLMColorSamplerWindow& lens = *bed.lens();
        const auto ops = bed.ui.render(lens).operations();
        // Fills are left out, so the checks hold the order of clip, image and strokes and say
        // nothing about backgrounds.
        std::vector<ui::headless::RecordingGraphicsContext::Operation> drawn;
        for (const auto& op : ops)
            if (op.kind != Kind::Fill) drawn.push_back(op);
        // One clip, four strokes and, after a move, one image. This must be an ASSERT because the
        // lines below index the list.
        ASSERT_EQ(drawn.size(), moved ? 6u : 5u);
        // The clip has to come first, or the square image would show in the corners outside the
        // disc.
        EXPECT_EQ(drawn[0].kind, Kind::Clip);
        EXPECT_EQ(drawn[0].area, (ui::Rect{0, 0, 300, 300}));
        std::size_t i = 1;
        if (moved) {
            EXPECT_EQ(drawn[i].kind, Kind::Image);
            EXPECT_EQ(drawn[i].area, (ui::Rect{0, 0, 300, 300}));
            // Without interpolation the enlarged pixels keep hard edges, so single colours can be
            // told apart.
            EXPECT_FALSE(drawn[i].interpolate);
            ++i;
        }
        // Two small squares around the lens's middle, 147.5 + 2.5 = 146.5 + 3.5 = 150, then the
        // two rings at its rim. A line of width 1 on a half coordinate covers whole pixels, 147 to
        // 148, so the marker stays crisp without antialiasing.
        const ui::Rect strokes[] = {
            {147.5, 147.5, 5, 5}, {146.5, 146.5, 7, 7}, {1, 1, 298, 298}, {0, 0, 300, 300}};
        const bool smooth[] = {false, false, true, true};
        for (std::size_t s = 0; s < 4; ++s, ++i) {
            EXPECT_EQ(drawn[i].kind, Kind::Stroke);
            EXPECT_EQ(drawn[i].area, strokes[s]);
            EXPECT_EQ(drawn[i].lineWidth, 1);
            EXPECT_EQ(drawn[i].antialias, smooth[s]);
        }
    }
}
