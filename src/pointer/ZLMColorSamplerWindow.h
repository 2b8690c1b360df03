// The lens window: borderless at the pop-up menu level, it can become key and, at each pointer movement,
// centres itself on the pointer with the square of screen under it, cut from the screens captured as the
// lens opened.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ScreenSnapshot.h"
#include "platform/ui/Window.h"

#include <memory>
#include <optional>

class ZLMColorSamplerView;

class ZLMColorSamplerWindow : public ui::Window {
public:
    explicit ZLMColorSamplerWindow(ui::Rect contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    double pixelZoom() const { return pixelZoom_; }
    void setPixelZoom(double zoom) { pixelZoom_ = zoom; }
    const std::optional<ui::Image>& image() const { return image_; }
    bool acceptsMouseMovedEvents() const { return acceptsMouseMovedEvents_; }
    void setAcceptsMouseMovedEvents(bool accepts) { acceptsMouseMovedEvents_ = accepts; }
    // The screens as they were before the lens showed, which the lens magnifies.
    void setSnapshot(ui::ScreenSnapshot snapshot) { snapshot_ = std::move(snapshot); }
    ZLMColorSamplerView& samplerView() const { return *view_; }

    // Follows the pointer; ignored when no screen tells where it is or the capture gives nothing. The
    // desktop's motion and our own window's may both tell of one movement: a pointer still where the
    // lens last followed it is not followed again.
    void mouseMoved();
    void sendEvent(const ui::Event& event) override;

    // The capture square in the desktop's top-down coordinates (origin at the top-left of the main
    // display) for a pointer at `p`, with the heights of the main and the deepest screen.
    static ui::Rect captureRect(ui::Point p, double side, double mainHeight, double deepestHeight);

private:
    double pixelZoom_ = 5.0;
    std::optional<ui::Image> image_;
    std::optional<ui::Point> followed_;
    bool acceptsMouseMovedEvents_ = false;
    ui::ScreenSnapshot snapshot_;
    std::shared_ptr<ZLMColorSamplerView> view_;
};
