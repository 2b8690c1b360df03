// What a file-drop web view asks of its reader: the operation to offer for the dragged files, and the
// files once dropped (file: addresses).
#pragma once

#include "platform/ui/DraggingInfo.h"

#include <string>
#include <vector>

class VTReadFileViewDelegate {
public:
    virtual ~VTReadFileViewDelegate() = default;
    virtual ui::DragOperation quaryDragOperation(const std::vector<std::string>& fileURLs) = 0;
    virtual void receivedFileUrlList(const std::vector<std::string>& fileURLs) = 0;
};
