#include "shell/widgets/CustomProgress.h"

#include "shell/widgets/SVKitColors.h"

#include <algorithm>

namespace {
constexpr ui::Color kClear{0, 0, 0, 0};
}

CustomProgress::CustomProgress(ui::Rect frame)
    : ui::View(frame), bgimg_(std::make_shared<ui::ImageView>()),
      leftimg_(std::make_shared<ui::ImageView>()) {
    setWantsLayer(true);
    layer().setBackgroundColor(kClear);
    bgimg_->setWantsLayer(true);
    bgimg_->layer().setBorderWidth(1);
    bgimg_->layer().setBorderColor(svkit::kSecondaryText);
    addSubview(bgimg_);
    leftimg_->setWantsLayer(true);
    leftimg_->layer().setBorderWidth(1);
    leftimg_->layer().setBorderColor(kClear);
    leftimg_->layer().setMasksToBounds(true);
    addSubview(leftimg_);
}

void CustomProgress::viewDidMoveToSuperview() {
    if (leftImgWidth_ || !superview()) return;
    bgimg_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });
    leftimg_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*this);
        m.top().equalTo(*this);
        m.bottom().equalTo(*this);
        leftImgWidth_ = m.width().equalTo(fillWidth_);
    });
}

void CustomProgress::setPresent(std::int64_t value) {
    if (maxValue_ == 0) return;
    // Held to the bar: a negative width is no width, and the fill never runs past the track.
    const double held =
        std::clamp(static_cast<double>(value), std::min(0.0, maxValue_), std::max(0.0, maxValue_));
    fraction_ = held / maxValue_;
    fillWidth_ = frame().width() * fraction_;
    if (leftImgWidth_) leftImgWidth_->setConstant(fillWidth_);
}

void CustomProgress::layout() {
    fillWidth_ = frame().width() * fraction_;
    if (leftImgWidth_) leftImgWidth_->setConstant(fillWidth_);
    ui::View::layout();
}
