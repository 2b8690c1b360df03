// The striped background of a row of the command list and the hot-word tables: odd rows white, even
// rows (the first among them) a light blue-grey.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/TableRowView.h"
#include "platform/ui/TableView.h"

#include <cstdint>

class CommandWordRowView : public ui::TableRowView {
public:
    static constexpr ui::Color kEvenColor{241 / 255.0, 244 / 255.0, 248 / 255.0, 1};

    explicit CommandWordRowView(std::int64_t row = 0) : row_(row) {}

    std::int64_t row() const { return row_; }
    void setRow(std::int64_t row) { row_ = row; }
    // The stripe of a row index, also taken by what must blend into it.
    static ui::Color stripeColor(std::int64_t row) { return row % 2 ? ui::Color::white() : kEvenColor; }

    void drawBackgroundInRect(ui::GraphicsContext& context, ui::Rect rect) override;

    // The tables these rows stripe: one column "listCell" of rows of that height on white, without a
    // visible scroller, asking `source`.
    static constexpr const char* kColumnIdentifier = "listCell";
    static std::shared_ptr<ui::TableView> stripedTable(ui::TableView::DataSource* source, double rowHeight);

private:
    std::int64_t row_;
};
