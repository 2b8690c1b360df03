// One display in global coordinates (origin at the bottom-left of the primary screen, y up). The visible
// frame leaves out the menu bar and the dock or panels. The main screen is the one holding the key window,
// else the one holding the focused window of whichever program has it, else the pointer.
#pragma once

#include "platform/ui/Rect.h"

#include <vector>

namespace ui {

class Screen {
public:
    Screen() = default;
    Screen(Rect frame, Rect visibleFrame, double scale = 1)
        : frame_(frame), visible_(visibleFrame), scale_(scale) {}

    Rect frame() const { return frame_; }
    Rect visibleFrame() const { return visible_; }
    double backingScaleFactor() const { return scale_; }
    bool operator==(const Screen&) const = default;

    // Every screen, the primary one first.
    static std::vector<Screen> screens();
    // The screen that holds most of the key window; without one, the focused window of another program,
    // then the pointer, then the primary screen decide.
    static Screen main();

private:
    Rect frame_;
    Rect visible_;
    double scale_ = 1;
};

} // namespace ui
