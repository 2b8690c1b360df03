#include "shell/widgets/YHProgressView.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double kHalfPoint = 0.5;
}

YHProgressView::YHProgressView(ui::Rect frame)
    : ui::Button(frame), backgroundRing_(std::make_shared<ui::ShapeLayer>()),
      progressRing_(std::make_shared<ui::ShapeLayer>()) {
    setWantsLayer(true);
    setTitle("");
    setBordered(false);
    setBezelStyle(BezelStyle::Rounded);
    setButtonType(Type::PushOnPushOff);
    for (const auto& ring : {backgroundRing_, progressRing_}) {
        ring->setFillColor(std::nullopt);
        layer().addSublayer(ring);
    }
    progressRing_->setStrokeEnd(0);
    drawRings();
}

ui::Path YHProgressView::ringPath() const {
    const ui::Rect b = bounds();
    // A view smaller than its rings gets a ring of no size rather than one turned inside out.
    const double r = std::max(0.0, std::min(b.width(), b.height()) / 2 -
                                       std::max(progressLineWidth_, backgroundLineWidth_));
    const ui::Point centre{b.midX() + kHalfPoint, b.midY() + kHalfPoint};
    constexpr double quarter = std::numbers::pi / 2;
    // Four quarter arcs, each through one corner of the ring's square: top-right, bottom-right,
    // bottom-left, top-left.
    ui::Path path;
    path.moveTo({centre.x, centre.y + r});
    for (int k = 0; k < 4; ++k)
        path.arc(centre, r, quarter - k * quarter, -k * quarter, true);
    path.close();
    return path;
}

void YHProgressView::drawRings() {
    const ui::Path path = ringPath();
    backgroundRing_->setPath(path);
    backgroundRing_->setStrokeColor(backgroundLineColor_);
    backgroundRing_->setLineWidth(backgroundLineWidth_);
    progressRing_->setPath(path);
    progressRing_->setStrokeColor(progressLineColor_);
    progressRing_->setLineWidth(progressLineWidth_);
}

void YHProgressView::setProgress(double progress, bool animated) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    drawRings();
    ui::Animation a = ui::Animation::basic(ui::AnimatedProperty::StrokeEnd, currentProgress_, progress_,
                                           animated ? duration_ : 0, ui::TimingFunction::EaseInEaseOut);
    a.removedOnCompletion = false;
    a.fillsForwards = true;
    // The model follows too, so the ring is right even once the animation is gone.
    progressRing_->setStrokeEnd(progress_);
    progressRing_->addAnimation(kStrokeEndKey, std::move(a));
    currentProgress_ = progress_;
}

void YHProgressView::setFrame(ui::Rect frame) {
    ui::Button::setFrame(frame);
    if (backgroundRing_) drawRings();
}
