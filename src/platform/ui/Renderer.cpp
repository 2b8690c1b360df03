/*
 * Walks a window's view tree and turns the state of each visible view into drawing calls. The
 * window pass sets the base coordinate space, alpha and background, then hands the content view to
 * the view pass, which recurses through the subviews in order, so later siblings paint over
 * earlier ones. A view's subviews are drawn before its state is restored, so its clips still hold
 * for them.
 */
#include "platform/ui/Renderer.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

Path outline(const Rect& bounds, double cornerRadius) {
    return cornerRadius > 0 ? Path::roundedRect(bounds, cornerRadius) : Path::rect(bounds);
}

void drawShape(const ShapeLayer& shape, GraphicsContext& g) {
    if (shape.isHidden()) return;
    if (shape.fillColor()) g.fill(shape.path(), *shape.fillColor(), shape.fillRule());
    if (shape.strokeColor())
        g.stroke(shape.path(), *shape.strokeColor(), shape.lineWidth(), shape.presentationStrokeEnd());
}

} // namespace

void Renderer::render(Window& window, GraphicsContext& g) {
    g.save();
    g.setCoordinateSpace({{0, 0, window.frame().width(), window.frame().height()}, {}, false});
    g.setAlpha(window.alphaValue());
    if (window.backgroundColor())
        g.fill(Path::rect({{}, window.frame().size}), *window.backgroundColor(), FillRule::NonZero);
    if (window.contentView()) render(*window.contentView(), g);
    g.restore();
}

void Renderer::render(View& view, GraphicsContext& g) {
    if (view.isHidden()) return;
    const Layer& layer = view.layer();
    const Rect bounds = view.bounds();
    const Path shape = outline(bounds, layer.cornerRadius());
    g.save();
    // The frame is converted to window coordinates for each view, so nothing is added up from
    // parent to child.
    g.setCoordinateSpace({view.convertRectTo(bounds, nullptr), bounds.origin, view.isFlipped()});
    g.setAlpha(layer.presentationOpacity());
    if (layer.mask()) g.clip(layer.mask()->path(), layer.mask()->fillRule());
    if (layer.shadow().opacity > 0) g.setShadow(layer.shadow());
    if (layer.backgroundColor()) g.fill(shape, *layer.backgroundColor(), FillRule::NonZero);
    // Cleared so that only the background casts the shadow, not the picture, the view's drawing or
    // its subviews.
    g.setShadow(Shadow{});
    // Comes after the background, because clipping to the shape earlier would cut off the shadow
    // around it.
    if (layer.masksToBounds()) g.clip(shape, FillRule::NonZero);
    if (auto contents = layer.presentationContents()) g.drawImage(*contents, bounds);
    view.draw(g, bounds);
    for (const auto& sublayer : layer.sublayers())
        drawShape(*sublayer, g);
    for (const auto& sub : view.subviews())
        render(*sub, g);
    // Drawn last so that subviews and shape layers cannot cover the border.
    if (layer.borderColor() && layer.borderWidth() > 0)
        g.stroke(shape, *layer.borderColor(), layer.borderWidth(), 1);
    g.restore();
}

} // namespace ui
