// The hover behaviour of the kit's buttons: one tracking area over the bounds, active while the window is
// key and rebuilt whenever the bounds change, with the pointing hand inside and the arrow outside.
#pragma once

#include "platform/ui/TrackingArea.h"

#include <memory>

namespace ui {
class View;
}

class SVHoverCursor {
public:
    // Replaces the stored area of `view` by one over its current bounds.
    void update(ui::View& view);
    static void entered();
    static void exited();

private:
    std::shared_ptr<ui::TrackingArea> area_;
};
