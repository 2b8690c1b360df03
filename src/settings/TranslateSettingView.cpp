#include "settings/TranslateSettingView.h"

#include "core/SVLanguageManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Image.h"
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
    makeLanguageButtons();
    // The show-source row is not offered: the language row takes its place.
    functionLabel1_->setHidden(true);
    showSourceTextBtn_->setHidden(true);
    functionLabel2_->update([&](ui::ConstraintMaker& m) {
        m.top().equalTo(titleLabel_->bottomAnchor()).offset(svsetting::kRowTop);
    });
    viewHeight_ = kViewHeight;
}

void TranslateSettingView::makeLanguageButtons() {
    fromLanguageBtn_ = std::make_shared<SVPopUpButton>();
    addSubview(fromLanguageBtn_);
    fromLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(functionLabel2_->leftAnchor());
        m.top().equalTo(functionLabel2_->bottomAnchor()).offset(kPopUpTop);
        m.size().equalTo(svsetting::kPopUpSize);
    });
    fromLanguageBtn_->setSelectBlock([](std::int64_t index) { svsetting::pickAudioLanguage(index); });
    toLanguageBtn_ = std::make_shared<SVPopUpButton>();
    addSubview(toLanguageBtn_);
    toLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fromLanguageBtn_->rightAnchor()).offset(kPopUpGap);
        m.centerY().equalTo(fromLanguageBtn_->centerYAnchor());
        m.size().equalTo(svsetting::kPopUpSize);
    });
    toLanguageBtn_->setSelectBlock([](std::int64_t index) {
        SVLanguageManager::sharedInstance().setToLanguageIndex(static_cast<std::uint64_t>(index));
    });
    changeLanguageBtn_ = std::make_shared<SVButton>();
    changeLanguageBtn_->setTitle("");
    changeLanguageBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    changeLanguageBtn_->setImage(ui::Image::named(kExchangeImage));
    changeLanguageBtn_->setAction([this](ui::Control&) { changeLanguageBtnClicked(); });
    addSubview(changeLanguageBtn_);
    changeLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fromLanguageBtn_->rightAnchor());
        m.right().equalTo(toLanguageBtn_->leftAnchor());
        m.centerY().equalTo(toLanguageBtn_->centerYAnchor());
        m.height().equalTo(kExchangeHeight);
    });
}

void TranslateSettingView::configTitle() {
    titleLabel_->setStringValue(svsetting::text("翻译设置"));
    functionLabel1_->setStringValue(svsetting::text(kShowSourceTitle));
    functionLabel2_->setStringValue(svsetting::text(kLanguageRowTitle));
    svsetting::reloadAudioLanguages(*fromLanguageBtn_);
    auto& languages = SVLanguageManager::sharedInstance();
    toLanguageBtn_->setItemsArr(languages.readToLanguageNameList());
    toLanguageBtn_->setSelectIndex(static_cast<std::int64_t>(languages.toLanguageIndex()));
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
