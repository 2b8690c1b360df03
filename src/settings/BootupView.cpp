#include "settings/BootupView.h"

#include "General/QZKit/QZMake.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/system/linux/XdgAutostart.h"
#include "settings/SVSettingStyle.h"

namespace {

platform::XdgAutostart autostart() {
    return platform::XdgAutostart::forThisProgram(platform::Context::current());
}

} // namespace

std::shared_ptr<BootupView> BootupView::create() {
    auto view = std::make_shared<BootupView>();
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void BootupView::configUI() {
    titleLabel_ = svsetting::addTitleLabel(*this);
    switchBtn_ = svsetting::addSwitch(*this, *titleLabel_, *titleLabel_);
    switchBtn_->setAction(
        [this](ui::Control& sender) { switchBtnClicked(static_cast<ui::Button&>(sender)); });
    viewHeight_ = kViewHeight;
}

void BootupView::configTitle() {
    titleLabel_->setStringValue(svsetting::text("开机自启动"));
}

void BootupView::show(ui::Button& button, bool on) {
    qz_setIsOn(button, on);
    button.setImage(ui::Image::named(on ? svsetting::kSwitchOnImage : svsetting::kSwitchOffImage));
}

void BootupView::configData() {
    auto& user = SVUserInfoData::sharedInstance();
    const bool firstRun =
        !isStartAtLogin() && !platform::Context::current().userDefaults().hasKey(kBootUpSwitchKey);
    if (!firstRun) {
        show(*switchBtn_, user.bootUpSwitch());
        return;
    }
    // A refused first try stores nothing, so the next pane built tries again.
    const bool on = setStartAtLogin(true);
    show(*switchBtn_, on);
    if (on) user.setBootUpSwitch(true);
}

void BootupView::switchBtnClicked(ui::Button& sender) {
    const bool wanted = qz_isOn(sender);
    show(sender, wanted);
    if (!setStartAtLogin(wanted)) {
        show(sender, !wanted);
        SVToolManager::sharedInstance().showErrorMsg(svsetting::text("请求失败"), "");
        return;
    }
    SVUserInfoData::sharedInstance().setBootUpSwitch(wanted);
}

bool BootupView::isStartAtLogin() {
    return autostart().isStartedByAnotherEntry();
}

bool BootupView::setStartAtLogin(bool wanted) {
    return autostart().setEnabled(wanted);
}

bool BootupView::enableAutoStart(std::function<void(bool)> done) {
    return autostart().installForAllUsers(std::move(done));
}
