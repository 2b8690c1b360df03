// Paints a window's model into a graphics context, back to front: the window background, then each view's
// layer (shadow, background, contents picture, border, shape sublayers, with its mask and corner clipping),
// the view's own drawing and its subviews. The Qt backend and the headless recorder share this walk.
#pragma once

namespace ui {

class GraphicsContext;
class View;
class Window;

class Renderer {
public:
    static void render(Window& window, GraphicsContext& context);
    static void render(View& view, GraphicsContext& context);
};

} // namespace ui
