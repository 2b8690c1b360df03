#include "core/HNLLocalizedString.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StatusItem.h"
#include "shell/AppDelegate.h"

// Until the status menu is built, the icon offers the one way out, so the app can always be ended from
// the desktop.
void AppDelegate::addStatusItem() {
    const bool connected = SVUserInfoData::sharedInstance().isConnect();
    if (!statusItem_) {
        statusItem_ = ui::StatusItem::make();
        statusItem_->button().setToolTip("Quendrix");
        auto menu = std::make_shared<ui::Menu>();
        menu->addItem(HNLLocalizedString::hnlAppLocalizedString("退出Sorvane"),
                      [](ui::MenuItem&) { AppDelegate::sharedInstance().terminate(); });
        statusItem_->setMenu(menu);
    }
    statusItem_->button().setImage(connected ? ui::Image::named("Icon") : ui::Image::named("Icon_Dis"));
    auto& facade = SVMouseCommandManager::sharedInstance();
    if (connected) {
        facade.startTimer();
        // The receiver's removal took the screenshot key; a device back takes it again.
        bindSnipShortcut();
    } else {
        facade.invalidateTimer();
    }
}
