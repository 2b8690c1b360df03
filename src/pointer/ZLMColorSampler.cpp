#include "pointer/ZLMColorSampler.h"

#include "General/QZKit/QZEventMonitor.h"
#include "platform/foundation/Context.h"
#include "platform/input/InputEvent.h"
#include "platform/runloop/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenSnapshot.h"
#include "pointer/ZLMColorSamplerWindow.h"

namespace {

ui::Application& app() {
    return ui::Application::shared();
}

} // namespace

ZLMColorSampler::~ZLMColorSampler() {
    if (screenPickerWindow_) screenPickerWindow_->setDelegate(nullptr);
}

ZLMColorSampler& ZLMColorSampler::sharedInstance() {
    return platform::Context::current().shared<ZLMColorSampler>();
}

void ZLMColorSampler::tearDown() {
    app().unhideCursor();
    motion_.reset();
    if (screenPickerWindow_) {
        screenPickerWindow_->setDelegate(nullptr);
        screenPickerWindow_->orderOut();
    }
    screenPickerWindow_.reset();
}

void ZLMColorSampler::zoomIn(double pixelZoom, double zoomWidth) {
    ZLMColorSampler& sampler = sharedInstance();
    sampler.zoomWidth_ = zoomWidth;
    sampler.tearDown();
    // Taken before the lens shows: an X server cannot leave one window out of a capture.
    ui::ScreenSnapshot snapshot = ui::ScreenSnapshot::ofScreens();
    const ui::Point p = app().windowServer().mouseLocation();
    auto window = std::make_shared<ZLMColorSamplerWindow>(ui::Rect{p, {zoomWidth, zoomWidth}});
    window->setSnapshot(std::move(snapshot));
    sampler.screenPickerWindow_ = window;
    window->setAcceptsMouseMovedEvents(true);
    window->setDelegate(&sampler);
    sampler.motion_ = QZEventMonitor::globalMonitorWithEvent(
        platform::eventMaskFor(platform::EventType::MouseMoved), [&sampler](const platform::InputEvent&) {
            if (auto& lens = sampler.screenPickerWindow_; lens && lens->acceptsMouseMovedEvents())
                lens->mouseMoved();
        });
    sampler.motion_->start();
    window->makeKeyAndOrderFront();
    window->orderFront();
    app().activateIgnoringOtherApps(true);
    if (ui::Window* main = app().mainWindow()) main->orderOut();
    app().hideCursor();
    window->setPixelZoom(pixelZoom);
}

void ZLMColorSampler::dismiss() {
    ZLMColorSampler& sampler = sharedInstance();
    if (sampler.screenPickerWindow_) sampler.screenPickerWindow_->orderOut();
    sampler.tearDown();
}

void ZLMColorSampler::windowDidBecomeKey(ui::Window& window) {
    if (&window == screenPickerWindow_.get()) screenPickerWindow_->setAcceptsMouseMovedEvents(true);
}

void ZLMColorSampler::windowDidResignKey(ui::Window& window) {
    if (&window != screenPickerWindow_.get()) return;
    // The window is telling us from inside its own call: it goes once that call is over.
    platform::Context::current().runLoop().post([keep = screenPickerWindow_] {});
    tearDown();
}
