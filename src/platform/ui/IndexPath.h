// The place of one item in a sectioned list: its section and its index within that section.
#pragma once

namespace ui {

struct IndexPath {
    int section = 0;
    int item = 0;

    bool operator==(const IndexPath&) const = default;
};

} // namespace ui
