// The menus of tests: a popped-up menu stays open, with the point it was opened at, until the test picks
// an item or dismisses it through the driver.
#pragma once

#include "platform/ui/Menu.h"
#include "platform/ui/MenuServer.h"

#include <memory>
#include <vector>

namespace ui::headless {

class HeadlessMenuServer : public MenuServer {
public:
    void popUp(const std::shared_ptr<Menu>& menu, Point topLeft) override;
    void cancel(Menu& menu) override;

    // The menu opened last that is still open, or none; and where it was opened.
    Menu* openMenu() const;
    Point openedAt() const { return openedAt_; }
    int popUps() const { return popUps_; }
    // Closes the open menu with the item (none: dismissed without a pick).
    void close(Menu& menu, MenuItem* picked);

private:
    std::vector<std::shared_ptr<Menu>> open_;
    Point openedAt_;
    int popUps_ = 0;
};

} // namespace ui::headless
