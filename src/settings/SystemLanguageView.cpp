#include "settings/SystemLanguageView.h"

#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/UserDefaults.h"
#include "settings/SVSettingStyle.h"

std::shared_ptr<SystemLanguageView> SystemLanguageView::create() {
    auto view = std::make_shared<SystemLanguageView>();
    view->init();
    return view;
}

std::vector<std::string> SystemLanguageView::names() {
    return SVLanguageManager::sharedInstance().readUiLanguageNameList();
}

std::uint64_t SystemLanguageView::chosenIndex() {
    return SVLanguageManager::sharedInstance().uiLanguageIndex();
}

void SystemLanguageView::configTitle() {
    SVTitledPopUpView::configTitle();
    auto& popUp = popUpButton();
    const auto index = chosenIndex();
    if (index >= popUp.itemsArr().size()) popUp.setStringValue("");
    popUp.setSelectIndex(static_cast<std::int64_t>(index));
}

void SystemLanguageView::picked(std::int64_t index) {
    auto& languages = SVLanguageManager::sharedInstance();
    languages.setUiLanguageIndex(static_cast<std::uint64_t>(index));
    languages.shouldRefreshData();
    auto& context = platform::Context::current();
    context.notificationCenter().post(devicenote::kUpdateTitle);
    if (SVUserInfoData::sharedInstance().productCode() == kManualProduct) {
        auto& defaults = context.userDefaults();
        defaults.setBool(kManualSelectKey, true);
        defaults.synchronize();
    }
}

void SystemLanguageView::switchBtnClicked(ui::Button& sender) {
    svsetting::settleSwitch(sender);
}
