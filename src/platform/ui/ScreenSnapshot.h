// Pictures of parts of the desktop, each covering a rectangle of global points, and the picture of any
// rectangle composed from them. The lens and the snip overlays capture the screens once, before they show,
// because the X server cannot leave one window out of a capture; they then cut what they need from it.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Screen.h"

#include <optional>
#include <vector>

namespace ui {

class ScreenSnapshot {
public:
    struct Part {
        // Where the picture lies in global points; its pixels may be denser than the points.
        Rect frame;
        Image image;
    };

    ScreenSnapshot() = default;
    // Later parts lie over earlier ones, blended by their alpha.
    explicit ScreenSnapshot(std::vector<Part> parts) : parts_(std::move(parts)) {}
    // Every screen as the window server shows it now; a screen it gives no picture of is left out.
    static ScreenSnapshot ofScreens();

    const std::vector<Part>& parts() const { return parts_; }
    bool isEmpty() const { return parts_.empty(); }
    // The rectangle at `scale` pixels a point, each pixel sampled at its centre from the topmost parts
    // without smoothing; transparent where no part lies.
    Image image(Rect rect, double scale) const;
    // The same at the density of the densest screen the rectangle touches (1 off every screen); none
    // when no part reaches into it.
    std::optional<Image> image(Rect rect) const;

    // The backing scale of the densest of the screens the rectangle touches; 1 off every screen.
    static double scaleFor(Rect rect, const std::vector<Screen>& screens);

private:
    std::vector<Part> parts_;
};

} // namespace ui
