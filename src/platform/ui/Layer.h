// The drawing properties of a view, shaped like a Core Animation layer: background, border, corners,
// clipping, shadow, a contents picture, a mask outline, shape sublayers and the animations running on them.
// Every change asks the owning view to be redrawn; the values are what tests read back.
#pragma once

#include "platform/ui/Animator.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Path.h"
#include "platform/ui/Shadow.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class ShapeLayer;

class Layer {
public:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer() = default;

    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { set(backgroundColor_, color); }
    std::optional<Color> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<Color> color) { set(borderColor_, color); }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { set(borderWidth_, width); }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { set(cornerRadius_, radius); }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { set(masksToBounds_, masks); }
    const Shadow& shadow() const { return shadow_; }
    void setShadow(const Shadow& shadow) { set(shadow_, shadow); }
    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { set(opacity_, opacity); }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { set(hidden_, hidden); }
    const std::optional<Image>& contents() const { return contents_; }
    void setContents(std::optional<Image> image) { set(contents_, std::move(image)); }

    // Only the parts of the layer inside the mask's filled area show.
    const std::shared_ptr<ShapeLayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<ShapeLayer> mask);

    // Shape sublayers are drawn above the layer's own drawing, in the owning view's coordinates.
    const std::vector<std::shared_ptr<ShapeLayer>>& sublayers() const { return sublayers_; }
    void addSublayer(std::shared_ptr<ShapeLayer> layer);
    void removeSublayer(const ShapeLayer& layer);

    void addAnimation(const std::string& key, Animation animation);
    void removeAnimation(const std::string& key) { animator_.remove(key); }
    void removeAllAnimations() { animator_.removeAll(); }
    const Animation* animation(const std::string& key) const { return animator_.animation(key); }
    std::vector<std::string> animationKeys() const { return animator_.keys(); }
    const Animator& animator() const { return animator_; }

    // What shows at this moment: the running animation's value, else the model value.
    std::optional<Image> presentationContents() const;
    double presentationOpacity() const { return presented(AnimatedProperty::Opacity, opacity_); }

    // Called whenever something drawn changes; the view points it at its own redisplay.
    void setChangeHandler(std::function<void()> handler);

protected:
    template <class T> void set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        changed();
    }
    void changed() const {
        if (onChange_) onChange_();
    }
    double presented(AnimatedProperty property, double model) const;

private:
    std::optional<Color> backgroundColor_;
    std::optional<Color> borderColor_;
    double borderWidth_ = 0;
    double cornerRadius_ = 0;
    bool masksToBounds_ = false;
    Shadow shadow_;
    double opacity_ = 1;
    bool hidden_ = false;
    std::optional<Image> contents_;
    std::shared_ptr<ShapeLayer> mask_;
    std::vector<std::shared_ptr<ShapeLayer>> sublayers_;
    Animator animator_;
    std::function<void()> onChange_;
};

} // namespace ui
