/*
 * Shows an optional image centred in the view's bounds, working out its rectangle anew at each
 * draw. Only setImage invalidates the intrinsic size, because the scaling does not enter into it.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/GraphicsContext.h"

#include <algorithm>

namespace ui {

std::shared_ptr<ImageView> ImageView::withImage(Image image) {
    auto view = std::make_shared<ImageView>();
    view->setImage(std::move(image));
    return view;
}

void ImageView::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void ImageView::setImageScaling(Scaling scaling) {
    scaling_ = scaling;
    appearanceChanged();
}

Rect ImageView::fit(Size image, Rect area, Scaling scaling) {
    // Returning early also avoids dividing by a zero side below.
    if (image.width <= 0 || image.height <= 0) return {area.midX(), area.midY(), 0, 0};
    Size size = image;
    // The smaller ratio lets both sides fit: 200 by 100 in a 100 by 100 area gives 0.5, so 100 by
    // 50, placed 25 in from the area's origin y.
    const double scale = std::min(area.width() / image.width, area.height() / image.height);
    switch (scaling) {
    case Scaling::AxesIndependently:
        return area;
    case Scaling::ProportionallyDown:
        if (scale < 1) size = {image.width * scale, image.height * scale};
        break;
    case Scaling::ProportionallyUpOrDown:
        size = {image.width * scale, image.height * scale};
        break;
    case Scaling::None:
        break;
    }
    return {area.midX() - size.width / 2, area.midY() - size.height / 2, size.width, size.height};
}

Rect ImageView::imageRect() const {
    if (!image_) return {};
    return fit(image_->size(), bounds(), scaling_);
}

Size ImageView::intrinsicContentSize() const {
    if (!image_) return {kNoIntrinsicMetric, kNoIntrinsicMetric};
    return image_->size();
}

void ImageView::draw(GraphicsContext& g, Rect) {
    if (image_) g.drawImage(*image_, imageRect());
}

} // namespace ui
