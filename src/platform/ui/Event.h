// One input event delivered to the application's windows and views, in AppKit's terms: the event type
// numbers and masks made from them, virtual key codes, device-independent modifier flags, and the location
// in the window's base coordinates (y up from its bottom-left corner; screen coordinates without a window).
#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/MacKeySpace.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class Window;

// The toolkit and the event monitors share one numbering of event types and masks.
using platform::EventMask;
using platform::eventMaskFor;
using platform::EventType;
constexpr EventMask kAnyEventMask = ~EventMask{0};

// Modifier flags are the macOS masks every input port speaks.
namespace ModifierFlag = platform::macflag;

class Event {
public:
    EventType type = EventType::MouseMoved;
    Point locationInWindow;
    std::uint64_t modifierFlags = 0;
    std::uint16_t keyCode = 0;
    // The text a key event types (UTF-8); empty for mouse events.
    std::string characters;
    double deltaX = 0;
    double deltaY = 0;
    int clickCount = 0;
    double timestamp = 0;

    Window* window() const { return window_.lock().get(); }
    void setWindow(const std::shared_ptr<Window>& window) { window_ = window; }
    // The location in global screen coordinates.
    Point locationInScreen() const;
    bool matches(EventMask mask) const { return (mask & eventMaskFor(type)) != 0; }
    bool isMouse() const;

private:
    std::weak_ptr<Window> window_;
};

} // namespace ui
