// The kit's dark table-header cell: a drawing cell a header view can use for each column's title, white
// on RGB(60, 60, 60), the title in a band 7 points below the cell's top.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ParagraphStyle.h"

#include <string>

class SVTableHeaderCell {
public:
    explicit SVTableHeaderCell(std::string title = "") : title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const ui::Font& font() const { return font_; }
    void setFont(ui::Font font) { font_ = std::move(font); }
    ui::TextAlignment alignment() const { return alignment_; }
    void setAlignment(ui::TextAlignment alignment) { alignment_ = alignment; }
    // Whatever the header asks for, the title is white.
    ui::Color textColor() const { return ui::Color::white(); }
    // The cell paints its background itself, which is clear.
    ui::Color backgroundColor() const { return {0, 0, 0, 0}; }

    // In the coordinates of a header view, whose y grows downwards: the frame filled dark, then the
    // interior drawn from 4 points below its top.
    void drawWithFrame(ui::GraphicsContext& context, ui::Rect frame) const;
    // The title in the adjusted band of a 30-point-high frame at the given one's top.
    void drawInteriorWithFrame(ui::GraphicsContext& context, ui::Rect frame) const;
    // The rectangle inset by 3 points at the top and the bottom.
    static ui::Rect adjustedFrameToVerticallyCenterText(ui::Rect frame);

private:
    std::string title_;
    ui::Font font_ = ui::Font::systemFont(13);
    ui::TextAlignment alignment_ = ui::TextAlignment::Left;
};
