// The base of everything that takes events: an event a responder does not handle goes on to the next one
// (a view's superview, then its window), so a page only overrides what it really handles.
#pragma once

#include "platform/ui/Event.h"

#include <memory>

namespace ui {

class Responder : public std::enable_shared_from_this<Responder> {
public:
    virtual ~Responder() = default;

    virtual Responder* nextResponder() const = 0;

    virtual void mouseDown(const Event& event) { forward(&Responder::mouseDown, event); }
    virtual void mouseUp(const Event& event) { forward(&Responder::mouseUp, event); }
    virtual void mouseDragged(const Event& event) { forward(&Responder::mouseDragged, event); }
    virtual void rightMouseDown(const Event& event) { forward(&Responder::rightMouseDown, event); }
    virtual void rightMouseUp(const Event& event) { forward(&Responder::rightMouseUp, event); }
    virtual void mouseMoved(const Event& event) { forward(&Responder::mouseMoved, event); }
    virtual void mouseEntered(const Event& event) { forward(&Responder::mouseEntered, event); }
    virtual void mouseExited(const Event& event) { forward(&Responder::mouseExited, event); }
    virtual void scrollWheel(const Event& event) { forward(&Responder::scrollWheel, event); }
    virtual void keyDown(const Event& event) { forward(&Responder::keyDown, event); }
    virtual void keyUp(const Event& event) { forward(&Responder::keyUp, event); }

    // Focus: a responder that accepts it may become its window's first responder, which gets key events.
    virtual bool acceptsFirstResponder() const { return false; }
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }

protected:
    using Handler = void (Responder::*)(const Event&);
    void forward(Handler handler, const Event& event) {
        if (Responder* next = nextResponder()) (next->*handler)(event);
    }
};

} // namespace ui
