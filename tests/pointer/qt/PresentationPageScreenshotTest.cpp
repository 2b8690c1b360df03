// A picture of the presentation settings page for a person to look at, with the spotlight previewed: the
// slide darkened outside a hole a third of the spotlight wide, and the darkness and size rows under it.
#include "platform/ui/qt/QtFixture.h"
#include "pointer/LaserPenSettingViewController.h"
#include "pointer/SVLaserPenManager.h"
#include "support/ReceiverAt.h"
#include "support/qt/TestOutput.h"

namespace ui::qt::testing {
namespace {

// Parameterised only to be run after the overlay suite, which is too: a QApplication made after one that
// showed a titled window leaves Qt's accessibility bridge of the first behind, and LeakSanitizer fails the
// run. The one value is the bare X server.
class LaserPenSettingScreenshot : public QtTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LaserPenSettingScreenshot, TheSpotlightPreview) {
    context.setShared<HIDDevice>(std::make_unique<devicesim::ReceiverAt>(0, 0));
    auto& pen = SVLaserPenManager::sharedInstance();
    pen.setPreviewIndex(SVLaserPenManager::kSpotlight);
    pen.setHighlightedCircleW(360);
    pen.setHighlightedMaskAlpha(0.7);
    pen.setLaserPenZoomInSwitch(false);
    auto page = std::make_shared<LaserPenSettingViewController>();
    const Size size = LaserPenSettingViewController::kPageSize;
    const ShownView shown = showOnWhite(page->view(), size);
    ASSERT_NE(shown.native, nullptr);
    const QImage shot = grabOf(*shown.native);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(saveToTestOutput(shot, "laser-pen-spotlight-preview.png"));

    // The preview's middle shows the slide; the sky outside the 120-point hole is darkened.
    const double scale = shot.width() / size.width;
    const auto at = [&](double x, double y) { return shot.pixelColor(int(x * scale), int(y * scale)); };
    const QColor middle = at(20 + 170, 80 + 100), corner = at(20 + 300, 80 + 20),
                 beside = at(20 + 100, 80 + 108);
    EXPECT_GT(middle.lightness(), 150) << middle.name().toStdString();
    EXPECT_LT(corner.lightness(), 90) << corner.name().toStdString();
    EXPECT_LT(beside.lightness(), 90) << beside.name().toStdString();
    shown.window->orderOut();
}

INSTANTIATE_TEST_SUITE_P(Bare, LaserPenSettingScreenshot, ::testing::Values(false));

} // namespace
} // namespace ui::qt::testing
