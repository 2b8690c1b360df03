// Port to the desktop's menus: it shows a menu as a native pop-up and, once the user picked an item or
// dismissed it, reports that back through Menu::finishTracking. Nothing waits for the user meanwhile.
#pragma once

#include "platform/ui/Point.h"

#include <memory>

namespace ui {

class Menu;

class MenuServer {
public:
    virtual ~MenuServer() = default;

    // Opens the menu with its top-left corner at a screen point (global coordinates, y up).
    virtual void popUp(const std::shared_ptr<Menu>& menu, Point topLeft) = 0;
    // Closes it without a pick, when it is open.
    virtual void cancel(Menu& menu) = 0;
};

} // namespace ui
