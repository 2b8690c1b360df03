#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Popover.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/SVGuideViewController.h"
#include "translate/SVAIWindowTool.h"
#include "voice/SVAudioMonitorService.h"

namespace {

// The main window opens this long after the first connection since start.
constexpr double kFirstOpenDelaySeconds = 1.0;
// How long the device has to take the quit commands from the status menu.
constexpr double kExitDelaySeconds = 1.0;

platform::RunLoop& mainLoop() {
    return platform::Context::current().runLoop();
}

} // namespace

void AppDelegate::addStatusItem() {
    mainLoop().runOnMain([this] { rebuildStatusItem(); });
}

void AppDelegate::rebuildStatusItem() {
    SVToolManager::writeLog("addStatusItem");
    if (!statusItem_) statusItem_ = ui::StatusItem::make(ui::StatusItem::kVariableLength);
    auto& button = statusItem_->button();
    statusItem_->setHighlightMode(true);
    button.setToolTip("Quendrix");
    statusItem_->setMenu(nullptr);
    auto& facade = SVMouseCommandManager::sharedInstance();
    if (!SVUserInfoData::sharedInstance().isConnect()) {
        button.setImage(ui::Image::named("Icon_Dis"));
        button.setAction([this](ui::Control&) { itemPopoverAction(); });
        if (window_) window_->orderOut();
        SVAIWindowTool::sharedInstance().hiddenWindow();
        SVAudioMonitorService::sharedInstance().cancelAsr();
        facade.invalidateTimer();
        SVToolManager::writeLog("addStatusItem---2");
        return;
    }
    button.setImage(ui::Image::named("Icon"));
    button.setAction([this](ui::Control&) { openApp(); });
    auto menu = std::make_shared<ui::Menu>();
    menu->addItem(HNLLocalizedString::hnlAppLocalizedString("打开Sorvane"),
                  [this](ui::MenuItem&) { openApp(); });
    menu->addItem(HNLLocalizedString::hnlAppLocalizedString("退出Sorvane"),
                  [this](ui::MenuItem&) { exitApp(); });
    statusItem_->setMenu(menu);
    if (isShow_) itemPopoverAction();
    // The receiver's removal took the screenshot key; a device back takes it again.
    bindSnipShortcut();
    facade.startTimer();
    mainLoop().after(kFirstOpenDelaySeconds, [this] {
        if (!isFirstShow_) return;
        isFirstShow_ = false;
        openApp();
    });
    SVToolManager::writeLog("addStatusItem---1");
}

const std::shared_ptr<ui::Popover>& AppDelegate::popover() {
    if (!popover_) {
        guideVC_ = std::make_shared<SVGuideViewController>();
        popover_ = std::make_shared<ui::Popover>();
        popover_->setContentViewController(guideVC_);
        popover_->setAnimates(false);
    }
    return popover_;
}

void AppDelegate::itemPopoverAction() {
    if (isShow_) {
        popover()->close();
        isShow_ = false;
        return;
    }
    // The press that just closed the popover from the mouse monitor is the same click as this one.
    if (pressClosedPopoverAt_ && *pressClosedPopoverAt_ + kSamePressSeconds >= mainLoop().now()) {
        pressClosedPopoverAt_.reset();
        return;
    }
    if (!statusItem_) return;
    isShow_ = true;
    popover()->showRelativeToRect({}, statusItem_->button(), ui::Popover::Edge::MinY);
    guideVC_->configTitle();
}

void AppDelegate::applicationWillResignActive() {
    if (isShow_) itemPopoverAction();
}

// A left press anywhere closes the popover, except one on the icon itself when the tray says where it
// is: that press is the icon's own click, which toggles.
void AppDelegate::closePopoverOnPress(const platform::InputEvent& event) {
    if (!isShow_) return;
    const bool known = statusItem_ && statusItem_->isButtonFrameKnown();
    if (known && statusItem_->buttonFrameInScreen().contains({event.x, event.y})) return;
    itemPopoverAction();
    if (!known) pressClosedPopoverAt_ = mainLoop().now();
}

void AppDelegate::exitApp() {
    SVMouseCommandManager::sharedInstance().sendOpenPopUpWebSiteData();
    if (SVUserInfoData::sharedInstance().isLaser())
        SVHidCommandManager::sharedInstance().sendTelinkLaserPenOffLineData();
    mainLoop().after(kExitDelaySeconds, [] { AppDelegate::sharedInstance().terminate(); });
}
