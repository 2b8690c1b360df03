#include "pointer/ZLMColorSamplerView.h"

#include "platform/ui/GraphicsContext.h"

namespace {

// The desktop's text and text-background colours in the light look the app keeps.
constexpr ui::Color kTextColor{0, 0, 0, 1};
constexpr ui::Color kTextBackgroundColor{1, 1, 1, 1};

} // namespace

// The window's buffer starts clear on every repaint, so the bounds need no clearing of their own.
void ZLMColorSamplerView::draw(ui::GraphicsContext& context, ui::Rect) {
    const ui::Rect b = bounds();
    context.save();
    context.clip(ui::Path::oval(b), ui::FillRule::NonZero);
    if (image_) {
        context.setImageInterpolation(false);
        context.drawImage(*image_, b);
    }
    // The marker's lines sit on whole points, crisp without smoothing.
    context.setShouldAntialias(false);
    const double m = pixelZoom_;
    const ui::Rect marker{b.width() * 0.5 - m * 0.5, b.height() * 0.5 - m * 0.5, m, m};
    context.stroke(ui::Path::rect(marker), kTextColor, 1, 1);
    context.stroke(ui::Path::rect(marker.insetBy(-1, -1)), kTextBackgroundColor, 1, 1);
    context.setShouldAntialias(true);
    context.stroke(ui::Path::oval(b.insetBy(1, 1)), kTextColor, 1, 1);
    context.stroke(ui::Path::oval(b), kTextBackgroundColor, 1, 1);
    context.restore();
}
