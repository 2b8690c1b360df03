// The content of one row of a table view: the table reuses it across reloads under its identifier.
#pragma once

#include "platform/ui/View.h"

#include <string>

namespace ui {

class TableCellView : public View {
public:
    explicit TableCellView(Rect frame = {}) : View(frame) {}

    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

private:
    std::string identifier_;
};

} // namespace ui
