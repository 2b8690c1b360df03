#include "platform/ui/headless/HeadlessWindowServer.h"

#include "platform/ui/Application.h"
#include "platform/ui/BitmapGraphicsContext.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/ScreenSnapshot.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

namespace ui::headless {
namespace {

Rect spanOf(const std::vector<Screen>& screens) {
    if (screens.empty()) return {};
    Rect span = screens.front().frame();
    for (const Screen& s : screens) {
        const Point low{std::min(span.minX(), s.frame().minX()), std::min(span.minY(), s.frame().minY())};
        const Point high{std::max(span.maxX(), s.frame().maxX()), std::max(span.maxY(), s.frame().maxY())};
        span = Rect::spanning(low, high);
    }
    return span;
}

// The window as the renderer paints it, one pixel a point.
Image picture(Window& window) {
    const Size size = window.frame().size;
    auto bitmap = std::make_shared<Bitmap>(std::clamp(int(std::lround(size.width)), 1, Bitmap::kMaxSide),
                                           std::clamp(int(std::lround(size.height)), 1, Bitmap::kMaxSide),
                                           Bitmap::Format::RGBA8);
    BitmapGraphicsContext context(*bitmap);
    Renderer::render(window, context);
    return Image("", size, std::move(bitmap));
}

} // namespace

HeadlessWindowServer::HeadlessWindowServer() : screens_{Screen({0, 0, 1440, 900}, {0, 0, 1440, 875})} {}

std::optional<Image> HeadlessWindowServer::captureRect(Rect rect) const {
    captures_.push_back(rect);
    std::vector<ScreenSnapshot::Part> parts;
    if (desktop_) parts.push_back({spanOf(screens_), *desktop_});
    const std::vector<Window*> frontToBack = Application::shared().orderedWindows();
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it)
        if (!(*it)->frame().isEmpty() && (*it)->frame().intersectionArea(rect) > 0)
            parts.push_back({(*it)->frame(), picture(**it)});
    return ScreenSnapshot(std::move(parts)).image(rect, ScreenSnapshot::scaleFor(rect, screens_));
}

} // namespace ui::headless
