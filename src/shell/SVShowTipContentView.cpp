#include "shell/SVShowTipContentView.h"

#include "shell/widgets/SVKitColors.h"

SVShowTipContentView::SVShowTipContentView() : ui::View(ui::Rect{0, 0, kWidth, kHeight}) {
    setWantsLayer(true);
    layer().setBackgroundColor(svkit::kTeal);
    layer().setCornerRadius(5);

    // The picture lies behind the text and covers the card; larger pictures shrink to fit, centred.
    statusImageView_ = std::make_shared<ui::ImageView>(ui::Rect{0, 0, kWidth, kHeight});
    statusImageView_->setImageScaling(ui::ImageView::Scaling::ProportionallyDown);
    addSubview(statusImageView_);

    tipTextField_ = std::make_shared<ui::TextField>(ui::Rect{0, 0, kWidth, kTextHeight});
    tipTextField_->setFont(ui::Font::systemFont(16));
    tipTextField_->setTextColor(ui::Color::white());
    tipTextField_->setAlignment(ui::TextAlignment::Center);
    tipTextField_->setBordered(false);
    tipTextField_->setBezeled(false);
    tipTextField_->setEditable(false);
    tipTextField_->setDrawsBackground(false);
    addSubview(tipTextField_);
}
