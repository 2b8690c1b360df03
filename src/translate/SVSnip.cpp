#include "translate/SVSnip.h"

#include "General/QZKit/NSImage+QZ.h"
#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZEventMonitor.h"
#include "core/HNLLocalizedString.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/ui/Application.h"
#include "platform/ui/SavePanel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"
#include "translate/SVSnipToolView.h"
#include "translate/SVTranslateManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kEscKey = "EscShortcutKey";
constexpr int kOverlayLevel = 125;
constexpr double kTintAlpha = 0.3;

// The first screen holding the global point, by its index in the screen list.
std::optional<std::size_t> screenIndexAt(double x, double y) {
    const std::vector<ui::Screen> screens = ui::Screen::screens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i].frame().contains({x, y})) return i;
    return std::nullopt;
}

// The rectangle of all pixels it touches at `scale` pixels a point; the empty rectangle for an empty one.
ui::Rect integralPixels(ui::Rect points, double scale) {
    if (points.isEmpty()) return {};
    const double x0 = std::floor(points.minX() * scale);
    const double y0 = std::floor(points.minY() * scale);
    return {x0, y0, std::ceil(points.maxX() * scale) - x0, std::ceil(points.maxY() * scale) - y0};
}

} // namespace

SVSnip::SVSnip() {
    platform::ShortcutBinder::sharedBinder().registerDefaultShortcuts(
        {{kEscKey, platform::Shortcut{platform::mackey::Escape, 0}.toJson()}});
    platform::ShortcutValidator::sharedValidator().setAllowAnyShortcutWithOptionModifier(true);
}

SVSnip::~SVSnip() = default;

SVSnip& SVSnip::sharedInstance() {
    return platform::Context::current().shared<SVSnip>();
}

SVSnipToolView& SVSnip::toolView() {
    if (!toolView_) toolView_ = std::make_shared<SVSnipToolView>();
    return *toolView_;
}

void SVSnip::startSnip() {
    if (isSniping_) return;
    SVPopupWindowTool::sharedInstance().dismissTranslateWindow();
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(true);
    if (const auto& main = AppDelegate::sharedInstance().window(); main && !main->isKeyWindow())
        main->orderOut();
    startMouseMonitor();
    createFullWindow();
    toolView().setBtnClickedBlock([this](std::int64_t index) { toolSelectedWithIndex(index); });
}

void SVSnip::startMouseMonitor() {
    using platform::eventMaskFor;
    using platform::EventType;
    // The monitors and the binding live no longer than the snipper: it ends them before it goes.
    if (!leftMouseDownMonitor_)
        leftMouseDownMonitor_ = QZEventMonitor::bothMonitorWithEvent(
            eventMaskFor(EventType::LeftMouseDown), [this](const platform::InputEvent& e) { mouseDown(e); });
    if (!mouseMoveMonitor_)
        mouseMoveMonitor_ =
            QZEventMonitor::bothMonitorWithEvent(eventMaskFor(EventType::LeftMouseDragged),
                                                 [this](const platform::InputEvent& e) { mouseDragged(e); });
    if (!leftMouseUpMonitor_)
        leftMouseUpMonitor_ = QZEventMonitor::bothMonitorWithEvent(
            eventMaskFor(EventType::LeftMouseUp), [this](const platform::InputEvent&) { mouseUp(); });
    leftMouseDownMonitor_->start();
    mouseMoveMonitor_->start();
    leftMouseUpMonitor_->start();
    isSniping_ = true;
    platform::ShortcutBinder::sharedBinder().bindShortcutWithDefaultsKey(kEscKey,
                                                                         [this] { dismissFullWindow(); });
}

void SVSnip::createFullWindow() {
    allFullWindow_.clear();
    for (const ui::Screen& screen : ui::Screen::screens()) {
        auto window = std::make_shared<ui::Window>(screen.frame(), ui::Window::Borderless);
        window->setBackgroundColor(ui::Color{0, 0, 0, 0});
        window->setLevel(kOverlayLevel);
        window->setOpaque(false);
        window->setHasShadow(false);
        // Without a compositor the tint is painted over the screen as it was just before the overlay showed.
        window->setPaintsBackdrop(true);
        ui::View& content = *window->contentView();
        content.setWantsLayer(true);
        content.layer().setBackgroundColor(ui::Color{0, 0, 0, kTintAlpha});
        window->makeKeyAndOrderFront();
        allFullWindow_.push_back(std::move(window));
    }
}

void SVSnip::mouseDown(const platform::InputEvent& event) {
    // Both monitors may report one press (ours and the desktop's view of it): handling it twice is harmless.
    if (const std::optional<std::size_t> index = screenIndexAt(event.x, event.y);
        index && *index < allFullWindow_.size()) {
        currentScreenIndex_ = std::int64_t(*index);
        currentFullWindow_ = allFullWindow_[*index];
    }
    const std::optional<ui::Rect> screen = currentScreenFrame();
    if (!screen) return;
    startPoint_ = {event.x - screen->minX(), event.y - screen->minY()};
    // A new press starts a new selection, so a click never acts on the last snip's rectangle.
    imageRect_ = {startPoint_, {0, 0}};
    isStart_ = true;
}

void SVSnip::mouseDragged(const platform::InputEvent& event) {
    const std::optional<ui::Rect> screen = currentScreenFrame();
    if (!isStart_ || !screen || !screen->contains({event.x, event.y})) return;
    const ui::Point c{event.x - screen->minX(), event.y - screen->minY()};
    imageRect_ = {std::min(startPoint_.x, c.x), std::min(startPoint_.y, c.y), std::abs(c.x - startPoint_.x),
                  std::abs(c.y - startPoint_.y)};
    cutOutSelection();
}

void SVSnip::cutOutSelection() {
    if (!currentFullWindow_) return;
    ui::View& content = *currentFullWindow_->contentView();
    // The content's rectangle with the selection inside it: under the even-odd rule the selection is a hole
    // whichever way round either runs.
    const ui::Path outline = ui::Path::rect(content.frame()).addRect(imageRect_);
    auto mask = std::make_shared<ui::ShapeLayer>();
    mask->setPath(outline);
    mask->setFillRule(ui::FillRule::EvenOdd);
    content.layer().setMask(std::move(mask));
    // Cut out of the window too: without a compositor the live screen shows through the hole.
    currentFullWindow_->setShape(outline, ui::FillRule::EvenOdd);
}

void SVSnip::mouseUp() {
    if (!isStart_) return;
    isStart_ = false;
    // An empty selection keeps snipping armed for another try; Escape still ends it.
    if (imageRect_.isEmpty() || !currentFullWindow_) return;
    stopMouseMonitor();
}

void SVSnip::stopMouseMonitor() {
    isStart_ = false;
    leftMouseDownMonitor_->stop();
    mouseMoveMonitor_->stop();
    leftMouseUpMonitor_->stop();
    toolView();
    currentFullWindow_->contentView()->addSubview(toolView_);
    toolView_->setCenterPoint({imageRect_.maxX(), imageRect_.minY()});
}

std::optional<ui::Rect> SVSnip::currentScreenFrame() const {
    const std::vector<ui::Screen> screens = ui::Screen::screens();
    if (currentScreenIndex_ < 0 || std::size_t(currentScreenIndex_) >= screens.size()) return std::nullopt;
    return screens[std::size_t(currentScreenIndex_)].frame();
}

std::optional<ui::Image> SVSnip::captureSelection() const {
    const std::vector<ui::Screen> screens = ui::Screen::screens();
    if (currentScreenIndex_ < 0 || std::size_t(currentScreenIndex_) >= screens.size()) return std::nullopt;
    const ui::Screen& screen = screens[std::size_t(currentScreenIndex_)];
    const double scale = screen.backingScaleFactor();
    const ui::Rect pixels = integralPixels(imageRect_, scale);
    if (pixels.isEmpty()) return std::nullopt;
    const ui::Rect global{screen.frame().minX() + pixels.minX() / scale,
                          screen.frame().minY() + pixels.minY() / scale, pixels.width() / scale,
                          pixels.height() / scale};
    std::optional<ui::Image> picture = ui::Application::shared().windowServer().captureRect(global);
    if (!picture || !picture->bitmap()) return std::nullopt;
    return ui::Image("", pixels.size, picture->bitmap());
}

void SVSnip::toolSelectedWithIndex(std::int64_t index) {
    SVPopupWindowTool& popups = SVPopupWindowTool::sharedInstance();
    switch (index) {
    case kRecognise:
    case kTranslate: {
        popups.setIsScreenshotsOCR(index == kRecognise);
        std::optional<ui::Image> image = captureSelection();
        dismissFullWindow();
        SVTranslateManager::sharedInstance().translateImage(image);
        break;
    }
    case kSave:
    case kCopy: {
        std::optional<ui::Image> image = captureSelection();
        dismissFullWindow();
        if (!image)
            captureFailed();
        else if (index == kSave)
            saveImage(*image);
        else
            copyImage(*image);
        break;
    }
    case kClose:
        dismissFullWindow();
        break;
    default:
        break;
    }
}

void SVSnip::captureFailed() {
    platform::Log::write("snip: the screen gave no picture of the selection");
    SVPopupWindowTool::sharedInstance().showTipMessage(HNLLocalizedString::hnlAppLocalizedString("截图失败"),
                                                       "error_icon");
}

void SVSnip::saveImage(const ui::Image& image) {
    auto panel = ui::SavePanel::savePanel();
    panel->setNameFieldStringValue(NSStringQZ::getTimeStr() + ".png");
    panel->setMessage("");
    // A sheet on a window that is not on the screen would not show: then the panel stands on its own.
    const std::shared_ptr<ui::Window>& main = AppDelegate::sharedInstance().window();
    ui::Window* parent = main && main->isVisible() ? main.get() : nullptr;
    panel->beginSheetModalForWindow(parent, [panel, image](ui::SavePanel::Response response) {
        if (response != ui::SavePanel::Response::OK) return;
        // Written beside the target and renamed over it, so a failed save leaves any earlier file whole.
        if (!NSImageQZ::qz_writeToFileAsPNG(image, panel->path()))
            platform::Log::write("snip: the picture could not be saved");
    });
}

void SVSnip::copyImage(const ui::Image& image) {
    auto& pasteboard = platform::Context::current().service<platform::Pasteboard>();
    pasteboard.clear();
    if (!pasteboard.setPNGImage(NSImageQZ::qz_PNGData(image))) return;
    SVPopupWindowTool::sharedInstance().showTipMessage(HNLLocalizedString::hnlAppLocalizedString("复制成功"),
                                                       "success_icon");
}

void SVSnip::dismissFullWindow() {
    isSniping_ = false;
    isStart_ = false;
    if (toolView_) toolView_->removeFromSuperview();
    for (const auto& window : allFullWindow_)
        window->orderOut();
    for (const auto& monitor : {leftMouseDownMonitor_, mouseMoveMonitor_, leftMouseUpMonitor_})
        if (monitor) monitor->stop();
    platform::ShortcutBinder::sharedBinder().breakBindingWithDefaultsKey(kEscKey);
}
