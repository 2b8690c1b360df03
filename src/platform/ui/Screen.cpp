/*
 * Gets the displays from the application's window server and picks the main one through a chain of
 * fallbacks, each used only when the one before it gives no answer.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// `all` must not be empty, which main() checks first. A window sharing 3000 square points with one
// screen and 7000 with the next yields the second. Equal shares go to the earlier screen, and an
// area on no screen yields the first.
const Screen& screenHoldingMost(const std::vector<Screen>& all, Rect area) {
    const Screen* best = &all.front();
    double bestArea = -1;
    for (const Screen& s : all) {
        const double shared = s.frame().intersectionArea(area);
        if (shared > bestArea) {
            best = &s;
            bestArea = shared;
        }
    }
    return *best;
}

} // namespace

std::vector<Screen> Screen::screens() {
    return Application::shared().windowServer().screens();
}

Screen Screen::main() {
    std::vector<Screen> all = screens();
    if (all.empty()) return {};
    if (Window* key = Application::shared().keyWindow()) return screenHoldingMost(all, key->frame());
    // The user may be working in another program: its focused window decides, else the pointer.
    const WindowServer& server = Application::shared().windowServer();
    if (std::optional<Rect> focused = server.focusedWindowFrame()) return screenHoldingMost(all, *focused);
    const Point pointer = server.mouseLocation();
    for (const Screen& s : all)
        if (s.frame().contains(pointer)) return s;
    return all.front();
}

} // namespace ui
