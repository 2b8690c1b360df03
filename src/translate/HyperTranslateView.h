// The selected-text translation panel of the voice and translation page: the switch that lets the shell
// offer its button after a drag-selection, and the source and target languages of the translation. Its
// target follows the picks made in the translation window during a selected-text translation.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "shell/widgets/SVBaseView.h"
#include "translate/SVTranslateLanguageRows.h"

#include <memory>
#include <optional>

class HyperTranslateView : public SVBaseView {
public:
    static constexpr double kViewHeight = 99;

    // Built whole, with its texts and observers; constraints want it owned first.
    static std::shared_ptr<HyperTranslateView> create();

    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void updateHyperTranslateIndexNotification();

    const SVTranslateLanguageRows& rows() const { return *rows_; }

private:
    double viewHeight_ = 0;
    std::optional<SVTranslateLanguageRows> rows_;
    platform::ObserverBag observers_;
};
