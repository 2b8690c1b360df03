// Shows one picture in its bounds, scaled as its scaling mode says and centred.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

#include <optional>

namespace ui {

class ImageView : public Control {
public:
    enum class Scaling { ProportionallyDown, AxesIndependently, None, ProportionallyUpOrDown };

    using Control::Control;
    static std::shared_ptr<ImageView> withImage(Image image);

    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    Scaling imageScaling() const { return scaling_; }
    void setImageScaling(Scaling scaling);

    // Where the picture is drawn, in the view's coordinates; empty without a picture.
    Rect imageRect() const;
    // Scales `image` into `area` by `scaling`, centred.
    static Rect fit(Size image, Rect area, Scaling scaling);

    Size intrinsicContentSize() const override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

private:
    std::optional<Image> image_;
    Scaling scaling_ = Scaling::ProportionallyDown;
};

} // namespace ui
