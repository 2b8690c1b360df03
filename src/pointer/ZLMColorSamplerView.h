// The lens's content: the latest capture enlarged into a circle without smoothing, a small square marker
// at the centre and a thin two-tone ring.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <optional>

class ZLMColorSamplerView : public ui::View {
public:
    using ui::View::View;

    // The side of the centre marker in points, whatever the enlargement.
    double pixelZoom() const { return pixelZoom_; }
    const std::optional<ui::Image>& image() const { return image_; }
    void setImage(std::optional<ui::Image> image) { image_ = std::move(image); }

    void draw(ui::GraphicsContext& context, ui::Rect dirtyRect) override;

private:
    double pixelZoom_ = 5.0;
    std::optional<ui::Image> image_;
};
