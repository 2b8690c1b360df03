#include "translate/HyperTranslateView.h"

#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "settings/SVSettingStyle.h"
#include "settings/SettingsNotifications.h"
#include "translate/SVTranslateContentView.h"

std::shared_ptr<HyperTranslateView> HyperTranslateView::create() {
    auto view = std::make_shared<HyperTranslateView>();
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void HyperTranslateView::configUI() {
    rows_.emplace(
        *this, SVUserInfoData::sharedInstance().wordInputSwitch(),
        [](bool on) { SVUserInfoData::sharedInstance().setWordInputSwitch(on); },
        [](std::int64_t i) { SVLanguageManager::sharedInstance().setFromWordInputTag(std::uint64_t(i)); },
        [](std::int64_t i) { SVLanguageManager::sharedInstance().setWordInputTag(std::uint64_t(i)); });
    viewHeight_ = kViewHeight;
}

void HyperTranslateView::configTitle() {
    auto& languages = SVLanguageManager::sharedInstance();
    rows_->titleLabel().setStringValue(svsetting::text("划词翻译"));
    SVTranslateLanguageRows::reload(rows_->fromLanguageBtn(), languages.readFromWordInputNameList(),
                                    languages.fromWordInputTag());
    updateHyperTranslateIndexNotification();
}

void HyperTranslateView::updateHyperTranslateIndexNotification() {
    auto& languages = SVLanguageManager::sharedInstance();
    SVTranslateLanguageRows::reload(rows_->toLanguageBtn(), languages.readWordInputNameList(),
                                    languages.wordInputTag());
}

void HyperTranslateView::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    observers_.add(centre.addObserver(
        SVTranslateContentView::kHyperIndexNotification,
        [this](const platform::Notification&) { updateHyperTranslateIndexNotification(); }));
    observers_.add(centre.addObserver(settingsnote::kUpdateTranslateList,
                                      [this](const platform::Notification&) { configTitle(); }));
}
