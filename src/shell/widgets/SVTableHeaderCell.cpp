#include "shell/widgets/SVTableHeaderCell.h"

#include "platform/ui/TextLayout.h"
#include "shell/widgets/SVKitColors.h"

namespace {

constexpr double kInteriorTop = 4;
constexpr double kInteriorHeight = 14;
constexpr double kTitleFrameHeight = 30;
constexpr double kTitleInset = 3;

} // namespace

void SVTableHeaderCell::drawWithFrame(ui::GraphicsContext& context, ui::Rect frame) const {
    context.fill(ui::Path::rect(frame), svkit::rgb(60, 60, 60), ui::FillRule::NonZero);
    drawInteriorWithFrame(context, {frame.x(), frame.y() + kInteriorTop, frame.width(), kInteriorHeight});
}

void SVTableHeaderCell::drawInteriorWithFrame(ui::GraphicsContext& context, ui::Rect frame) const {
    if (title_.empty()) return;
    const ui::Rect band =
        adjustedFrameToVerticallyCenterText({frame.x(), frame.y(), frame.width(), kTitleFrameHeight});
    const ui::Rect area = ui::TextLayout::place(title_, font_, band, alignment_, ui::VerticalPlacement::Top);
    context.drawText(title_, font_, textColor(), area);
}

ui::Rect SVTableHeaderCell::adjustedFrameToVerticallyCenterText(ui::Rect frame) {
    return {frame.x(), frame.y() + kTitleInset, frame.width(), frame.height() - 2 * kTitleInset};
}
