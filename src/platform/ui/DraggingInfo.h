// What a drag carries over a view, in AppKit's terms: the operations its source allows (AppKit's numbers),
// the types it offers (MIME types on Linux) and the addresses of a text/uri-list, of which file: addresses
// are the dragged files.
#pragma once

#include "platform/ui/Point.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

using DragOperation = std::uint64_t;
namespace DragOperations {
constexpr DragOperation None = 0;
constexpr DragOperation Copy = 1;
constexpr DragOperation Link = 2;
constexpr DragOperation Generic = 4;
constexpr DragOperation Private = 8;
constexpr DragOperation Move = 16;
constexpr DragOperation Delete = 32;
constexpr DragOperation Every = ~DragOperation{0};
} // namespace DragOperations

// The type under which dragged files travel.
inline constexpr const char* kFileURLDragType = "text/uri-list";

struct DraggingInfo {
    std::vector<std::string> types;
    std::vector<std::string> urls;
    DragOperation sourceOperationMask = DragOperations::None;
    Point locationInWindow;

    bool offers(const std::string& type) const {
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // The dragged files' addresses; other addresses are no files.
    std::vector<std::string> fileURLs() const {
        std::vector<std::string> files;
        for (const auto& url : urls)
            if (url.starts_with("file:")) files.push_back(url);
        return files;
    }
    bool hasFiles() const { return offers(kFileURLDragType) && !fileURLs().empty(); }
};

} // namespace ui
