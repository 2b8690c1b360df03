// The shared colour picker, shaped like AppKit's colour panel: it shows a colour, and every colour the
// user picks becomes the panel's colour and goes to its action. One per process.
#pragma once

#include "platform/ui/Color.h"

#include <functional>

namespace ui {

class ColorPanel {
public:
    using Action = std::function<void(const Color& color)>;

    static ColorPanel& shared();

    Color color() const { return color_; }
    // Sets the shown colour; the action is not called.
    void setColor(Color color) { color_ = color; }
    void setAction(Action action) { action_ = std::move(action); }
    bool isVisible() const { return visible_; }
    void orderFront();
    void close();

    // For the dialog server: the user picked a colour.
    void userPicked(Color color);
    // For the dialog server: the user closed the panel.
    void userClosed() { visible_ = false; }

private:
    Color color_ = Color::white();
    Action action_;
    bool visible_ = false;
};

} // namespace ui
