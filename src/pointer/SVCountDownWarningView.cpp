/*
 * Builds one read-only text field on first request, adds it to the view and returns the same field
 * from then on.
 */
#include "pointer/SVCountDownWarningView.h"

#include "platform/ui/TextField.h"

namespace {

constexpr double kLabelWidth = 600;
constexpr double kLabelHeight = 200;
// Placed where a 180-point-high label would be centred; its frame is 200 points high.
constexpr double kCentringHeight = 180;
constexpr double kFontSize = 120;
constexpr double kBold = 0.4;

} // namespace

SVCountDownWarningView::SVCountDownWarningView(ui::Rect frame) : SVBaseView(frame) {}

ui::TextField& SVCountDownWarningView::timeLabel() {
    if (timeLabel_) return *timeLabel_;
    const ui::Rect f = frame();
    // The frame is computed only once, so the view needs its final size before the first call:
    // 1920 by 1080 puts the label at (660, 450).
    timeLabel_ = std::make_shared<ui::TextField>(ui::Rect{
        (f.width() - kLabelWidth) / 2, (f.height() - kCentringHeight) / 2, kLabelWidth, kLabelHeight});
    timeLabel_->setEditable(false);
    timeLabel_->setBezeled(false);
    timeLabel_->setDrawsBackground(false);
    timeLabel_->setAlignment(ui::TextAlignment::Center);
    timeLabel_->setTextColor(ui::Color{1, 1, 1, 1});
    timeLabel_->setFont(ui::Font::systemFont(kFontSize, kBold));
    addSubview(timeLabel_);
    return *timeLabel_;
}
