#include "shell/NSAnimateImageView.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Animation.h"

NSAnimateImageView::NSAnimateImageView(ui::Rect frame) : ui::ImageView(frame) {
    setWantsLayer(true);
}

const std::shared_ptr<NSAnimateImageView::ClassState>& NSAnimateImageView::classState() {
    return platform::Context::current().shared<ClassStateHolder>().state;
}

double NSAnimateImageView::frameInterval() {
    return classState()->frameInterval;
}

bool NSAnimateImageView::isAnimating() {
    return classState()->animating;
}

void NSAnimateImageView::setImages(std::vector<ui::Image> images) {
    ClassState& state = *classState();
    if (state.animating) return;
    images_ = std::move(images);
    if (time_ == 0) time_ = state.frameInterval * static_cast<double>(images_.size());
    if (time_ > 0 && !images_.empty()) state.frameInterval = time_ / static_cast<double>(images_.size());
}

void NSAnimateImageView::setTime(double seconds) {
    ClassState& state = *classState();
    if (state.animating) return;
    time_ = seconds;
    if (time_ > 0 && !images_.empty()) state.frameInterval = time_ / static_cast<double>(images_.size());
}

void NSAnimateImageView::startAnimation() {
    std::vector<ui::AnimationValue> frames(images_.begin(), images_.end());
    ui::Animation animation =
        ui::Animation::keyframes(ui::AnimatedProperty::Contents, std::move(frames), time_);
    animation.repeatCount = ui::Animation::kRepeatForever;
    animation.fillsForwards = true;
    animation.removedOnCompletion = false;
    // The callbacks hold the class's values, not the view, which may be gone when they run.
    std::shared_ptr<ClassState> state = classState();
    animation.onStart = [state] { state->animating = true; };
    animation.onStop = [state](bool) { state->animating = false; };
    layer().addAnimation(kAnimationKey, std::move(animation));
}

void NSAnimateImageView::stopAnimation() {
    classState()->animating = false;
    layer().removeAnimation(kAnimationKey);
}
