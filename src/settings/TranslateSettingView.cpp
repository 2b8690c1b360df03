#include "settings/TranslateSettingView.h"

#include "core/SVLanguageManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVAudioLanguageChoice.h"
#include "settings/SVSettingStyle.h"
#include "settings/SettingsNotifications.h"

namespace {
constexpr const char* kShowSourceTitle = "显示原文";
constexpr const char* kLanguageRowTitle = "翻译语种";
} // namespace

std::shared_ptr<TranslateSettingView> TranslateSettingView::create() {
    auto view = std::make_shared<TranslateSettingView>();
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void TranslateSettingView::configUI() {
    titleLabel_ = svsetting::addTitleLabel(*this);
    functionLabel1_ = svsetting::addRowLabel(*this, *titleLabel_, *titleLabel_, svsetting::kRowTop);
    functionLabel1_->setStringValue(svsetting::text(kShowSourceTitle));
    showSourceTextBtn_ = svsetting::addSwitch(*this, *titleLabel_, *functionLabel1_);
    showSourceTextBtn_->setAction(
        [this](ui::Control& sender) { showSourceTextBtnClicked(static_cast<ui::Button&>(sender)); });
    functionLabel2_ =
        svsetting::addRowLabel(*this, *titleLabel_, *titleLabel_, svsetting::kRowTop + svsetting::kRowPitch);
    functionLabel2_->setStringValue(svsetting::text(kLanguageRowTitle));
    languages_ = std::make_unique<SVLanguagePopUpPair>(
        *this, *functionLabel2_, 0, *functionLabel2_,
        [](std::int64_t index) { svsetting::pickAudioLanguage(index); },
        [](std::int64_t index) {
            SVLanguageManager::sharedInstance().setToLanguageIndex(static_cast<std::uint64_t>(index));
        });
    languages_->swap->setAction([this](ui::Control&) { changeLanguageBtnClicked(); });
    // The show-source row is not offered: the language row takes its place.
    functionLabel1_->setHidden(true);
    showSourceTextBtn_->setHidden(true);
    functionLabel2_->update([&](ui::ConstraintMaker& m) {
        m.top().equalTo(titleLabel_->bottomAnchor()).offset(svsetting::kRowTop);
    });
    viewHeight_ = kViewHeight;
}

void TranslateSettingView::configTitle() {
    titleLabel_->setStringValue(svsetting::text("翻译设置"));
    functionLabel1_->setStringValue(svsetting::text(kShowSourceTitle));
    functionLabel2_->setStringValue(svsetting::text(kLanguageRowTitle));
    svsetting::reloadAudioLanguages(fromLanguageBtn());
    auto& languages = SVLanguageManager::sharedInstance();
    toLanguageBtn().setItemsArr(languages.readToLanguageNameList());
    toLanguageBtn().setSelectIndex(static_cast<std::int64_t>(languages.toLanguageIndex()));
}

void TranslateSettingView::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    for (const char* name : {settingsnote::kUpdateInputAudio, settingsnote::kUpdateInputAudioList,
                             settingsnote::kUpdateTranslateList})
        observers_.add(centre.addObserver(name, [this](const platform::Notification&) { configTitle(); }));
}

void TranslateSettingView::showSourceTextBtnClicked(ui::Button& sender) {
    svsetting::settleSwitch(sender);
}
