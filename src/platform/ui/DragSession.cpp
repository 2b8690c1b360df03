#include "platform/ui/DragSession.h"

#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

View* destinationFor(View* view, const DraggingInfo& info) {
    for (; view; view = view->superview()) {
        auto* destination = dynamic_cast<DraggingDestination*>(view);
        if (destination && destination->takesDragOf(info)) return view;
    }
    return nullptr;
}

} // namespace

DraggingDestination* DragSession::destination() const {
    auto view = view_.lock();
    return view ? dynamic_cast<DraggingDestination*>(view.get()) : nullptr;
}

DragOperation DragSession::moved(Window& window, const DraggingInfo& info) {
    View* hit = window.contentView() ? window.contentView()->hitTest(info.locationInWindow) : nullptr;
    if (!hit) {
        exited();
        return DragOperations::None;
    }
    return movedOver(*hit, info);
}

DragOperation DragSession::movedOver(View& view, const DraggingInfo& info) {
    View* target = destinationFor(&view, info);
    auto current = view_.lock();
    if (current.get() != target) {
        exited();
        if (!target) return DragOperations::None;
        view_ = target->weakSelf();
        info_ = info;
        operation_ =
            dynamic_cast<DraggingDestination*>(target)->draggingEntered(info) & info.sourceOperationMask;
    }
    info_ = info;
    return operation_;
}

void DragSession::exited() {
    if (DraggingDestination* d = destination()) d->draggingExited(info_);
    view_.reset();
    operation_ = DragOperations::None;
}

bool DragSession::dropped(const DraggingInfo& info) {
    DraggingDestination* d = destination();
    const bool offered = operation_ != DragOperations::None;
    view_.reset();
    operation_ = DragOperations::None;
    if (!d) return false;
    if (!offered) {
        d->draggingExited(info);
        return false;
    }
    if (!d->prepareForDragOperation(info) || !d->performDragOperation(info)) return false;
    d->concludeDragOperation(info);
    return true;
}

} // namespace ui
