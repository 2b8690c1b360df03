// The magnifier lens's controller: one shared instance that opens the lens at the pointer, replacing any
// open one, and closes it on request or when the lens stops being the key window.
#pragma once

#include "platform/ui/Window.h"

#include <memory>

class QZEventMonitor;
class ZLMColorSamplerWindow;

class ZLMColorSampler : public ui::Window::Delegate {
public:
    ZLMColorSampler() = default;
    ~ZLMColorSampler() override;
    ZLMColorSampler(const ZLMColorSampler&) = delete;
    ZLMColorSampler& operator=(const ZLMColorSampler&) = delete;
    static ZLMColorSampler& sharedInstance();

    // Opens the lens, `zoomWidth` points across, showing the screen `pixelZoom` times enlarged.
    static void zoomIn(double pixelZoom, double zoomWidth);
    static void dismiss();

    double zoomWidth() const { return zoomWidth_; }
    const std::shared_ptr<ZLMColorSamplerWindow>& screenPickerWindow() const { return screenPickerWindow_; }

    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResignKey(ui::Window& window) override;

private:
    // The cursor shows again, the observations end and the lens goes.
    void tearDown();

    double zoomWidth_ = 50.0;
    std::shared_ptr<ZLMColorSamplerWindow> screenPickerWindow_;
    // Motion over other programs' windows, which the key lens follows as AppKit's key window would.
    std::shared_ptr<QZEventMonitor> motion_;
};
