// One drag over our windows, as a backend sees it: each move finds the destination under the pointer (the
// deepest view, or the nearest superview, registered for one of the drag's types) and tells it of entering
// and leaving; the drop asks it to prepare and perform. Operations outside the source's mask are dropped.
#pragma once

#include "platform/ui/DraggingDestination.h"

#include <memory>

namespace ui {

class View;
class Window;

class DragSession {
public:
    // The drag moved to `info.locationInWindow` of `window`, or over `view` itself; the operation offered.
    DragOperation moved(Window& window, const DraggingInfo& info);
    DragOperation movedOver(View& view, const DraggingInfo& info);
    void exited();
    // True when a destination took the drop.
    bool dropped(const DraggingInfo& info);

    DragOperation operation() const { return operation_; }

private:
    DraggingDestination* destination() const;

    std::weak_ptr<View> view_;
    DraggingInfo info_;
    DragOperation operation_ = DragOperations::None;
};

} // namespace ui
