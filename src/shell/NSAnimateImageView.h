// An image view that plays a list of pictures as a looping keyframe animation of its layer's contents.
// The frame interval and the animating flag belong to the class, shared by every instance: a new list
// is refused while any animation runs, and every list plays over the duration the first one fixed.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <vector>

class NSAnimateImageView : public ui::ImageView {
public:
    static constexpr const char* kAnimationKey = "kAnimationKey";
    static constexpr double kInitialFrameInterval = 0.1;

    explicit NSAnimateImageView(ui::Rect frame = {});

    void setImages(std::vector<ui::Image> images);
    const std::vector<ui::Image>& images() const { return images_; }
    void setTime(double seconds);
    double time() const { return time_; }
    void startAnimation();
    void stopAnimation();

    // The class-wide values, one set per process.
    static double frameInterval();
    static bool isAnimating();

private:
    struct ClassState {
        double frameInterval = kInitialFrameInterval;
        bool animating = false;
    };
    // Held by the context so each test starts from the values of a fresh process.
    struct ClassStateHolder {
        std::shared_ptr<ClassState> state = std::make_shared<ClassState>();
    };
    static const std::shared_ptr<ClassState>& classState();

    std::vector<ui::Image> images_;
    double time_ = 0;
};
