// The view behind one row of a table view: it holds the row's cell and paints the row's background,
// which subclasses change (stripes, for example) by drawing their own.
#pragma once

#include "platform/ui/View.h"

namespace ui {

class TableRowView : public View {
public:
    explicit TableRowView(Rect frame = {}) : View(frame) {}

    // Paints nothing here: the table's background shows through.
    virtual void drawBackgroundInRect(GraphicsContext&, Rect) {}
    void draw(GraphicsContext& context, Rect) override { drawBackgroundInRect(context, bounds()); }
};

} // namespace ui
