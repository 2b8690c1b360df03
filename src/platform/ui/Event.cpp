/*
 * Turns an event's window point into a screen point, falling back to the stored point without a
 * live window.
 */
#include "platform/ui/Event.h"

#include "platform/ui/Window.h"

namespace ui {

Point Event::locationInScreen() const {
    if (Window* w = window()) return w->convertPointToScreen(locationInWindow);
    return locationInWindow;
}

bool Event::isMouse() const {
    return type != EventType::KeyDown && type != EventType::KeyUp && type != EventType::FlagsChanged;
}

} // namespace ui
