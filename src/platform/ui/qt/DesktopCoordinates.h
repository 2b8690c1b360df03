// Converts between the model's global coordinates (origin at the bottom-left of the primary screen, y up)
// and Qt's (origin at the top-left of the virtual desktop, y down), given the screens as Qt lists them.
// Pure arithmetic, so it is tested without a display.
#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/Screen.h"

#include <vector>

namespace ui::qt {

class DesktopCoordinates {
public:
    // One screen in Qt's coordinates: its geometry and the part not taken by panels.
    struct QtScreen {
        Rect geometry;
        Rect available;
        double scale = 1;
    };

    // The primary screen first; without screens the model's origin is Qt's.
    explicit DesktopCoordinates(std::vector<QtScreen> screens);

    Point toQt(Point model) const;
    Point toModel(Point qt) const;
    // Rectangles keep their size; the origin is the top-left corner in Qt and the bottom-left in the model.
    Rect toQt(Rect model) const;
    Rect toModel(Rect qt) const;
    // The model's screens, the primary one first.
    std::vector<Screen> screens() const;

private:
    std::vector<QtScreen> screens_;
    // The primary screen's bottom edge in Qt's coordinates: the model's y = 0.
    double baseline_ = 0;
    double left_ = 0;
};

} // namespace ui::qt
