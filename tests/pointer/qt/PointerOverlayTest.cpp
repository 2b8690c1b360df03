#include "XPointer.h"
#include "device/usb/HIDDevice.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "pointer/SVLaserPenManager.h"
#include "pointer/ZLMColorSampler.h"
#include "pointer/ZLMColorSamplerWindow.h"
#include "support/ReceiverAt.h"
#include "support/XTestPointer.h"
#include "support/qt/CompositorQtTest.h"

#include <QCursor>

namespace ui::qt::testing {
namespace {

using test::clickAt;
using test::movePointer;

constexpr Color kGreen{0, 200 / 255.0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Columns of the pattern under the lens, in points from the left of the 640 x 480 screen.
constexpr double kSplit = 320;
constexpr double kStripeLeft = 340, kStripeWidth = 10;

// The program below the effects: one colour, or red and blue halves with a black stripe; it counts the
// presses that reach it.
class Desktop : public View {
public:
    explicit Desktop(bool pattern) : View(Rect{0, 0, 640, 480}), pattern_(pattern) {}
    void draw(GraphicsContext& context, Rect) override {
        if (!pattern_) return context.fill(Path::rect(bounds()), kGreen, FillRule::NonZero);
        context.fill(Path::rect({0, 0, kSplit, 480}), kRed, FillRule::NonZero);
        context.fill(Path::rect({kSplit, 0, 640 - kSplit, 480}), kBlue, FillRule::NonZero);
        context.fill(Path::rect({kStripeLeft, 0, kStripeWidth, 480}), Color{0, 0, 0, 1}, FillRule::NonZero);
    }
    void mouseDown(const Event&) override { ++presses; }
    int presses = 0;

private:
    bool pattern_;
};

// Each case once on a bare X server and once with xcompmgr compositing it.
class PointerOverlayTest : public CompositorQtTest {
protected:
    void SetUp() override {
        CompositorQtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        // No presentation receiver: the manager starts without telling any device.
        context.setShared<HIDDevice>(std::make_unique<devicesim::ReceiverAt>(0, 0));
    }

    std::shared_ptr<Desktop> showDesktop(bool pattern) {
        auto desktop = std::make_shared<Desktop>(pattern);
        below_ = std::make_shared<Window>(Rect{0, 0, 640, 480}, Window::Borderless);
        below_->setContentView(desktop);
        below_->orderFront();
        QtWindow* native = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            native = windows->nativeWindow(*below_);
            return native && native->isVisible() && native->windowHandle()->isExposed() &&
                   near(grab().pixelColor(5, 5), pattern ? 255 : 0, pattern ? 0 : 200, 0);
        }));
        return desktop;
    }
    void pointAt(int x, int y) {
        movePointer(x, y);
        ASSERT_TRUE(pumpUntil([&] { return QCursor::pos() == QPoint(x, y); }));
    }
    std::shared_ptr<Window> below_;
};

TEST_P(PointerOverlayTest, SpotlightDimsAllButTheHoleWhereClicksReachTheWindowBelow) {
    auto desktop = showDesktop(false);
    pointAt(320, 240);
    SVLaserPenManager& manager = SVLaserPenManager::sharedInstance();
    manager.setHighlightedCircleW(200);
    manager.setLaserPenStatus(SVLaserPenManager::kSpotlight);
    manager.highlighted();
    QtWindow* overlay = shown(*manager.fullWindow());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    QImage shot;
    // Green 200 under black at 0.6 is green 80.
    EXPECT_TRUE(pumpUntil([&] {
        shot = grab();
        return near(shot.pixelColor(320, 240), 0, 200, 0) && near(shot.pixelColor(40, 40), 0, 80, 0) &&
               near(shot.pixelColor(600, 440), 0, 80, 0);
    })) << name(shot.pixelColor(320, 240))
        << " " << name(shot.pixelColor(40, 40));
    save(shot, "spotlight");

    // Steps of 8 pixels repaint only where the hole was and is: the old hole's far edge is dark again.
    for (int x = 328; x <= 360; x += 8) {
        pointAt(x, 240);
        manager.mouseMove();
    }
    EXPECT_TRUE(pumpUntil([&] {
        shot = grab();
        return near(shot.pixelColor(450, 240), 0, 200, 0) && near(shot.pixelColor(230, 240), 0, 80, 0) &&
               near(shot.pixelColor(40, 40), 0, 80, 0) && near(shot.pixelColor(600, 440), 0, 80, 0);
    })) << name(shot.pixelColor(450, 240))
        << " " << name(shot.pixelColor(230, 240));
    save(shot, "spotlight-moved");

    clickAt(330, 250);
    EXPECT_TRUE(pumpUntil([&] { return desktop->presses == 1; }));
    clickAt(40, 40);
    EXPECT_FALSE(pumpUntil([&] { return desktop->presses > 1; }, 0.3)) << "the dimmed part takes the click";
    manager.hideHighlighted();
}

TEST_P(PointerOverlayTest, LensShowsThePatternEnlargedAndNeverItself) {
    // The desktop's motion reaches the lens wherever the pointer is, as AppKit's key window hears it.
    ASSERT_TRUE(pointertest::installX11Monitors(context, *loop));
    showDesktop(true);
    pointAt(320, 240);
    ZLMColorSampler::zoomIn(1.5, 300);
    auto lens = ZLMColorSampler::sharedInstance().screenPickerWindow();
    ASSERT_TRUE(lens);
    QtWindow* native = shown(*lens);
    ASSERT_TRUE(native);
    EXPECT_TRUE(native->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));

    // Model y is 480 - 240 = 240; the lens centres there, 300 across. The pointer is just below the lens,
    // which opened with its lower-left corner at the pointer.
    movePointer(321, 240);
    ASSERT_TRUE(pumpUntil([&] { return lens->frame().origin == Point{171, 90}; })) << lens->frame().x();
    QImage shot;
    // The 200-point square from x 221 fills 300 pixels: the stripe, 10 wide at 340, lies 15 wide at 349.5,
    // and the red half's edge at 320 lies at 319.5.
    EXPECT_TRUE(pumpUntil([&] {
        shot = grab();
        return near(shot.pixelColor(357, 200), 0, 0, 0) && near(shot.pixelColor(345, 200), 0, 0, 255) &&
               near(shot.pixelColor(366, 200), 0, 0, 255) && near(shot.pixelColor(317, 200), 255, 0, 0) &&
               near(shot.pixelColor(322, 200), 0, 0, 255);
    })) << name(shot.pixelColor(357, 200))
        << " " << name(shot.pixelColor(345, 200)) << " " << name(shot.pixelColor(317, 200));
    save(shot, "lens");
    // Outside the disc, in the square's corner, the live pattern shows.
    EXPECT_TRUE(near(shot.pixelColor(176, 95), 255, 0, 0)) << name(shot.pixelColor(176, 95));

    // Ten points on, over the lens itself (our window and the desktop both tell of it), the stripe lies at
    // 344.5 to 359.5; had the lens captured itself, its old stripe would show at 362.
    movePointer(331, 240);
    ASSERT_TRUE(pumpUntil([&] { return lens->frame().origin == Point{181, 90}; }));
    EXPECT_TRUE(pumpUntil([&] {
        shot = grab();
        return near(shot.pixelColor(352, 200), 0, 0, 0) && near(shot.pixelColor(362, 200), 0, 0, 255);
    })) << name(shot.pixelColor(352, 200))
        << " " << name(shot.pixelColor(362, 200));
    ZLMColorSampler::dismiss();
}

INSTANTIATE_TEST_SUITE_P(Compositor, PointerOverlayTest, ::testing::Bool(), CompositorQtTest::caseName);

} // namespace
} // namespace ui::qt::testing
