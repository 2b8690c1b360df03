/*
 * Lays out the screenshot translation settings and keeps their pop-ups in step with the stored
 * languages. create calls configUI, which makes the rows, then configTitle, which fills them, then
 * configData, which subscribes to later changes; the order matters because the last two work on
 * controls the first one made. Control changes are written to SVUserInfoData and
 * SVLanguageManager, and the update methods read the language state back from the manager.
 */
#include "translate/SnipTranslateView.h"

#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/OpenPanel.h"
#include "settings/SVSettingStyle.h"
#include "settings/SettingsNotifications.h"
#include "shell/AppDelegate.h"
#include "translate/SVTranslateContentView.h"

std::shared_ptr<SnipTranslateView> SnipTranslateView::create() {
    auto view = std::make_shared<SnipTranslateView>();
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void SnipTranslateView::configUI() {
    // The blocks write each change straight to the stores, so the view keeps no copy of the switch
    // or the chosen languages. The pop-up's value serves as the language tag, which reload later
    // hands back to it.
    rows_.emplace(
        *this, SVUserInfoData::sharedInstance().screenshotsTranslateSwitch(),
        [](bool on) { SVUserInfoData::sharedInstance().setScreenshotsTranslateSwitch(on); },
        [](std::int64_t i) { SVLanguageManager::sharedInstance().setScreenshotsFromTag(std::uint64_t(i)); },
        [](std::int64_t i) { SVLanguageManager::sharedInstance().setScreenshotsTag(std::uint64_t(i)); });
    // The shortcut row hangs from the title and the target pop-up, so rows_ has to exist first.
    addShortcutRow();
    viewHeight_ = kViewHeight;
}

void SnipTranslateView::addShortcutRow() {
    // Plain names, not a structured binding, which the fuzz builds' clang cannot capture in the blocks.
    const svsetting::ShortcutBox made = svsetting::addShortcutBox(*this, kShortcutKey);
    const auto& frame = made.box;
    frame->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(rows_->titleLabel().rightAnchor()).offset(kRecorderLeft);
        m.top().equalTo(rows_->toLanguageBtn().bottomAnchor()).offset(kRecorderTop);
        m.size().equalTo(svsetting::kPopUpSize);
    });
    functionLabel1_ = svsetting::makeLabel(svsetting::kRowFont);
    addSubview(functionLabel1_);
    functionLabel1_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(rows_->titleLabel().leftAnchor()).offset(svsetting::kRowIndent);
        m.centerY().equalTo(frame->centerYAnchor());
        m.height().equalTo(svsetting::kRowHeight);
    });
    shortcutsView_ = made.recorder;
    // Bound again after every change to the action the shell binds: it reads the switch and the device
    // when the key is pressed.
    shortcutsView_->setShortcutValueChange(
        [](ui::ShortcutRecorder&) { AppDelegate::sharedInstance().bindSnipShortcut(); });
}

void SnipTranslateView::configTitle() {
    rows_->titleLabel().setStringValue(svsetting::text("截图翻译"));
    functionLabel1_->setStringValue(svsetting::text("快捷键"));
    // Both lists are loaded here too, so configTitle alone refreshes captions and languages.
    updateSnipFromTranslateIndexNotification();
    updateSnipTranslateIndexNotification();
}

// Reads names and selection afresh from the manager; the notification serves as a trigger and its
// contents are not used.
void SnipTranslateView::updateSnipTranslateIndexNotification() {
    auto& languages = SVLanguageManager::sharedInstance();
    SVTranslateLanguageRows::reload(rows_->toLanguageBtn(), languages.readScreenshotsNameList(),
                                    languages.screenshotsTag());
}

void SnipTranslateView::updateSnipFromTranslateIndexNotification() {
    auto& languages = SVLanguageManager::sharedInstance();
    SVTranslateLanguageRows::reload(rows_->fromLanguageBtn(), languages.readScreenshotsFromNameList(),
                                    languages.screenshotsFromTag());
}

void SnipTranslateView::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    // The target notification and the recognition list notification each reload one pop-up; a
    // change of the translate list reruns configTitle, which renews the captions and both pop-ups.
    observers_.add(centre.addObserver(
        SVTranslateContentView::kSnipIndexNotification,
        [this](const platform::Notification&) { updateSnipTranslateIndexNotification(); }));
    observers_.add(centre.addObserver(kOCRListNotification, [this](const platform::Notification&) {
        updateSnipFromTranslateIndexNotification();
    }));
    observers_.add(centre.addObserver(settingsnote::kUpdateTranslateList,
                                      [this](const platform::Notification&) { configTitle(); }));
}

void SnipTranslateView::moreBtnClicked() {
    auto panel = ui::OpenPanel::openPanel();
    panel->setPrompt(svsetting::text("打开"));
    panel->setCanChooseFiles(false);
    panel->setCanChooseDirectories(true);
    panel->setAllowsMultipleSelection(false);
    // The block captures the panel by value because it reads the chosen paths after this method
    // has returned.
    panel->beginSheetModalForWindow(AppDelegate::sharedInstance().window().get(),
                                    [panel](ui::SavePanel::Response response) {
                                        if (response != ui::SavePanel::Response::OK || panel->paths().empty())
                                            return;
                                        std::string folder = panel->paths().front();
                                        // A folder /tmp/shots is stored as /tmp/shots/, while a
                                        // path that already ends in a slash stays as it is.
                                        if (!folder.ends_with('/')) folder += '/';
                                        SVUserInfoData::sharedInstance().setScreenshotsPath(folder);
                                    });
}
