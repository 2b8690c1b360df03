// The status area on Qt: one QSystemTrayIcon per status item, showing its picture (a drawn stand-in when
// the picture is missing) and tooltip; a click of any kind on the icon is the item's click.
#pragma once

#include "platform/ui/StatusBar.h"

#include <QSystemTrayIcon>
#include <map>
#include <memory>

namespace ui::qt {

class QtStatusBar : public StatusBar {
public:
    void addItem(StatusItem& item) override;
    void itemDidChange(StatusItem& item) override;
    void removeItem(StatusItem& item) override;
    Rect frameOf(const StatusItem& item) const override;
    bool isAvailable() const override;
    bool knowsFrameOf(const StatusItem& item) const override;

    QSystemTrayIcon* trayIcon(const StatusItem& item) const;

private:
    std::map<const StatusItem*, std::unique_ptr<QSystemTrayIcon>> icons_;
};

} // namespace ui::qt
