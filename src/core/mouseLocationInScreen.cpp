#include "core/mouseLocationInScreen.h"

#include "platform/foundation/Context.h"
#include "platform/input/PointerLocation.h"
#include "platform/ui/Screen.h"

namespace {

// The pointer stands on a pixel and is reported at that pixel's upper edge, so a screen holds its upper
// edge and not its lower one: on the top row of a 900-point screen the pointer is at y = 900.
bool isOver(const ui::Rect& frame, ui::Point p) {
    return p.x >= frame.minX() && p.x < frame.maxX() && p.y > frame.minY() && p.y <= frame.maxY();
}

} // namespace

ui::Point mouseLocationInScreen() {
    const auto pointer = platform::Context::current().service<platform::PointerLocation>().location();
    if (!pointer) return {};
    for (const ui::Screen& screen : ui::Screen::screens())
        if (isOver(screen.frame(), *pointer)) return *pointer - screen.frame().origin;
    return {};
}
