#include "voice/CommandWordRowView.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Path.h"

void CommandWordRowView::drawBackgroundInRect(ui::GraphicsContext& context, ui::Rect rect) {
    context.fill(ui::Path::rect(rect), stripeColor(row_), ui::FillRule::NonZero);
}

std::shared_ptr<ui::TableView> CommandWordRowView::stripedTable(ui::TableView::DataSource* source,
                                                                double rowHeight) {
    auto table = std::make_shared<ui::TableView>();
    table->setColumnIdentifier(kColumnIdentifier);
    table->setRowHeight(rowHeight);
    table->setHasVerticalScroller(false);
    table->setBackgroundColor(ui::Color::white());
    table->setDataSource(source);
    return table;
}
