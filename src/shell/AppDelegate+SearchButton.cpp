#include "General/QZKit/QZEventMonitor.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/SelectionCapture.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/SVClipboardSelectionCapture.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/SVButton.h"
#include "translate/SVTranslateManager.h"
#include "translate/SVTranslateWindow.h"

#include <cmath>
#include <utility>

namespace {

using platform::eventMaskFor;
using platform::EventType;

constexpr double kSearchSize = 20;
// A drag shorter than this in both directions selected too little to offer a search.
constexpr double kLeastDrag = 5;

} // namespace

void AppDelegate::startMouseMonitors() {
    using Handler = void (AppDelegate::*)(const platform::InputEvent&);
    struct MonitorRow {
        platform::EventMask mask;
        Handler handler;
    };
    static constexpr MonitorRow kMonitors[] = {
        {eventMaskFor(EventType::LeftMouseDragged), &AppDelegate::noteDrag},
        {eventMaskFor(EventType::LeftMouseUp), &AppDelegate::captureSelection},
        {eventMaskFor(EventType::LeftMouseDown), &AppDelegate::closePopoverOnPress},
        {eventMaskFor(EventType::LeftMouseDown) | eventMaskFor(EventType::RightMouseDown),
         &AppDelegate::dismissSearchButton},
    };
    mouseMonitors_.clear();
    for (const auto& row : kMonitors) {
        auto monitor = QZEventMonitor::bothMonitorWithEvent(
            row.mask, [this, handler = row.handler](const platform::InputEvent& e) { (this->*handler)(e); });
        monitor->start();
        mouseMonitors_.push_back(std::move(monitor));
    }
}

platform::SelectionCapture& AppDelegate::selectionCapture() {
    auto& context = platform::Context::current();
    if (context.hasService<platform::SelectionCapture>())
        return context.service<platform::SelectionCapture>();
    if (!clipboardCapture_) clipboardCapture_ = std::make_shared<SVClipboardSelectionCapture>();
    return *clipboardCapture_;
}

void AppDelegate::captureSelection(const platform::InputEvent& event) {
    const bool dragged = std::exchange(dragging_, false);
    auto& user = SVUserInfoData::sharedInstance();
    if (!dragged || !user.wordInputSwitch() || !user.isConnect()) return;
    selectionCapture().capture([](std::optional<std::string> text) {
        SVUserInfoData::sharedInstance().setPasteboardContent(std::move(text));
    });
    if (std::abs(event.x - lastPoint_.x) < kLeastDrag && std::abs(event.y - lastPoint_.y) < kLeastDrag)
        return;
    searchWindow()->setFrameOrigin({event.x, event.y});
    searchWindow()->orderFront();
}

void AppDelegate::dismissSearchButton(const platform::InputEvent& event) {
    lastPoint_ = {event.x, event.y};
    searchWindow()->orderOut();
    // The click's screen point against the window's screen frame, wherever the window or the click is.
    SVTranslateWindow& translation = SVPopupWindowTool::sharedInstance().translateWindow();
    if (translation.isShow() && !translation.frame().contains(lastPoint_)) translation.dismissWindow();
}

const std::shared_ptr<ui::Window>& AppDelegate::searchWindow() {
    if (searchWindow_) return searchWindow_;
    searchWindow_ =
        std::make_shared<ui::Window>(ui::Rect{0, 0, kSearchSize, kSearchSize}, ui::Window::Borderless);
    searchWindow_->setLevel(ui::Window::Level::Status);
    searchWindow_->setBackgroundColor(ui::Color{0, 0, 0, 0});
    searchWindow_->setOpaque(false);
    searchWindow_->setHasShadow(false);
    searchWindow_->setIgnoresMouseEvents(false);
    searchWindow_->contentView()->addSubview(searchBtn());
    searchWindow_->orderFront();
    return searchWindow_;
}

const std::shared_ptr<SVButton>& AppDelegate::searchBtn() {
    if (searchBtn_) return searchBtn_;
    searchBtn_ = std::make_shared<SVButton>(ui::Rect{0, 0, kSearchSize, kSearchSize});
    searchBtn_->setImage(ui::Image::named("sousuo"));
    searchBtn_->setTitle("");
    searchBtn_->setAction([this](ui::Control&) { searchBtnClicked(); });
    return searchBtn_;
}

void AppDelegate::searchBtnClicked() {
    searchWindow()->orderOut();
    if (window_) window_->orderOut();
    SVTranslateManager::sharedInstance().hyperTranslate();
}

bool AppDelegate::isCopyKeyPressed(const platform::InputEvent& event) {
    using namespace platform::macflag;
    return (event.modifierFlags & Control) && (event.modifierFlags & LeftControlKey);
}

platform::InputEvent AppDelegate::keyDownTapCallback(const platform::InputEvent& event) {
    using namespace platform::macflag;
    // Control from the left key alone: the right key or another modifier held too is another chord.
    const bool leftControlOnly = isCopyKeyPressed(event) &&
                                 (event.modifierFlags & (Modifiers | SideKeys)) == (Control | LeftControlKey);
    if (event.type != EventType::KeyDown || event.keyCode != platform::mackey::C || !leftControlOnly)
        return event;
    auto& self = sharedInstance();
    if (self.clipboardCapture_)
        self.clipboardCapture_->copyChordPressed();
    else
        SVUserInfoData::sharedInstance().setLastPasteboardContent("");
    return event;
}
