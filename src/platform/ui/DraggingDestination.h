// A view that takes drags mixes this in, as AppKit's dragging-destination protocol: it registers the types
// it takes, answers the operation it would perform while a drag moves over it, and takes the drop. Drags
// reach it through a DragSession, which the backends drive.
#pragma once

#include "platform/ui/DraggingInfo.h"

namespace ui {

class DraggingDestination {
public:
    virtual ~DraggingDestination() = default;

    void registerForDraggedTypes(std::vector<std::string> types) { draggedTypes_ = std::move(types); }
    void unregisterDraggedTypes() { draggedTypes_.clear(); }
    const std::vector<std::string>& registeredDraggedTypes() const { return draggedTypes_; }
    bool takesDragOf(const DraggingInfo& info) const {
        return std::any_of(draggedTypes_.begin(), draggedTypes_.end(),
                           [&](const std::string& type) { return info.offers(type); });
    }

    virtual DragOperation draggingEntered(const DraggingInfo& info) { return DragOperations::None; }
    virtual void draggingExited(const DraggingInfo& info) {}
    virtual bool prepareForDragOperation(const DraggingInfo& info) { return true; }
    virtual bool performDragOperation(const DraggingInfo& info) { return false; }
    virtual void concludeDragOperation(const DraggingInfo& info) {}

private:
    std::vector<std::string> draggedTypes_;
};

} // namespace ui
