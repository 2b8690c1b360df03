// Menus as QMenu pop-ups: each pop-up is built from the model's items (ticks, enabled, separators,
// minimum width) and reports the pick after it has closed, on the run loop, once.
#pragma once

#include "platform/ui/MenuServer.h"

#include <QPointer>
#include <map>

class QMenu;

namespace ui::qt {

class QtMenuServer : public MenuServer {
public:
    ~QtMenuServer() override;
    void popUp(const std::shared_ptr<Menu>& menu, Point topLeft) override;
    void cancel(Menu& menu) override;

    // The native menu showing `menu`, while it is open.
    QMenu* nativeMenu(const Menu& menu) const;

private:
    struct Session;
    std::map<const Menu*, std::shared_ptr<Session>> open_;
};

} // namespace ui::qt
