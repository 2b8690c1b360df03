// The screenshot translation panel of the voice and translation page: the switch, the language that text
// recognition expects, the translation's target and the hot key that starts snipping. Its pop-ups follow
// the server's language lists and the target picked in the translation window during a screenshot
// translation.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ShortcutRecorder.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVLabel.h"
#include "translate/SVTranslateLanguageRows.h"

#include <memory>
#include <optional>

class SnipTranslateView : public SVBaseView {
public:
    static constexpr double kViewHeight = 188;
    static constexpr const char* kShortcutKey = "SnipShortcutKey";
    // Posted once the server's list of recognition languages has been stored.
    static constexpr const char* kOCRListNotification = "kUpdateOCRListNotification";
    // The recorder's frame: 52 right of the title, 30 below the pop-ups.
    static constexpr double kRecorderLeft = 52;
    static constexpr double kRecorderTop = 30;

    // Built whole, with its texts and observers; constraints want it owned first.
    static std::shared_ptr<SnipTranslateView> create();

    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void updateSnipTranslateIndexNotification();
    void updateSnipFromTranslateIndexNotification();
    // A folder chooser for screenshots that no control opens; the chosen folder is stored with a
    // trailing "/".
    void moreBtnClicked();

    const SVTranslateLanguageRows& rows() const { return *rows_; }
    SVLabel& functionLabel1() const { return *functionLabel1_; }
    ui::ShortcutRecorder& shortcutsView() const { return *shortcutsView_; }

private:
    void addShortcutRow();

    double viewHeight_ = 0;
    std::optional<SVTranslateLanguageRows> rows_;
    std::shared_ptr<SVLabel> functionLabel1_;
    std::shared_ptr<ui::ShortcutRecorder> shortcutsView_;
    platform::ObserverBag observers_;
};
