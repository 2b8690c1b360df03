#include "shell/widgets/SVHoverCursor.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/View.h"

void SVHoverCursor::update(ui::View& view) {
    if (area_) view.removeTrackingArea(*area_);
    area_ = std::make_shared<ui::TrackingArea>();
    area_->rect = view.bounds();
    area_->options = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow;
    area_->owner = &view;
    view.addTrackingArea(area_);
}

void SVHoverCursor::entered() {
    ui::setCursor(ui::Cursor::PointingHand);
}

void SVHoverCursor::exited() {
    ui::setCursor(ui::Cursor::Arrow);
}
