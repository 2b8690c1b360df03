#include "platform/ui/Screen.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace ui {

std::vector<Screen> Screen::screens() {
    return Application::shared().windowServer().screens();
}

Screen Screen::main() {
    std::vector<Screen> all = screens();
    if (all.empty()) return {};
    Window* key = Application::shared().keyWindow();
    if (!key) return all.front();
    const Screen* best = &all.front();
    double bestArea = -1;
    for (const Screen& s : all) {
        const double area = s.frame().intersectionArea(key->frame());
        if (area > bestArea) {
            best = &s;
            bestArea = area;
        }
    }
    return *best;
}

} // namespace ui
