// The translation window's content: a white card with a teal header holding the target-language pop-up,
// the source pane and under it the result pane. `viewHeight` is the height the window takes; in
// recognition-only mode it ends below the source pane, so the result pane lies outside the window.
#pragma once

#include "platform/ui/LayoutConstraint.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVPopUpButton.h"
#include "translate/SVTranslateView.h"

#include <memory>
#include <string>

class SVTranslateContentView : public SVBaseView {
public:
    static constexpr double kInset = 2;
    static constexpr double kCornerRadius = 8;
    static constexpr double kHeaderHeight = 40;
    static constexpr double kLanguageButtonWidth = 200;
    static constexpr double kPaneGap = 10;
    static constexpr double kSeparatorGap = 5;
    static constexpr double kSeparatorInset = 10;
    static constexpr double kInitialPaneHeight = 100;
    static constexpr const char* kSnipIndexNotification = "kUpdateSnipTranslateIndexNotification";
    static constexpr const char* kHyperIndexNotification = "kUpdateHyperTranslateIndexNotification";

    static std::shared_ptr<SVTranslateContentView> create(ui::Rect frame = {});
    explicit SVTranslateContentView(ui::Rect frame);

    void configUI() override;
    // Refills the pop-up for the current translation kind, keeping its selected index.
    void configTitle() override;
    // Fills the pop-up for the current translation kind and selects its stored target language.
    void showStoredLanguage();

    void setFanText(const std::string& text);
    void setYiText(const std::string& text);
    const std::string& fanText() const { return fanText_; }
    const std::string& yiText() const { return yiText_; }
    double viewHeight() const { return viewHeight_; }

    SVPopUpButton& languageBtn() const { return *languageBtn_; }
    ui::View& contentView() const { return *contentView_; }
    ui::View& headerView() const { return *headerView_; }
    SVTranslateView& fanWordView() const { return *fanWordView_; }
    SVTranslateView& yiWordView() const { return *yiWordView_; }
    double fanWordViewHeight() const { return fanWordViewHeightCon_->constant(); }
    double yiWordViewHeight() const { return yiWordViewHeightCon_->constant(); }

private:
    void configPane(const std::shared_ptr<SVTranslateView>& pane);
    // Gives a pane the height its text needs; an empty text keeps the height it had.
    static void applyHeight(const SVTranslateView& pane, ui::LayoutConstraint& height);
    void applyMode();
    void languageSelected(std::int64_t index);
    std::vector<std::string> languageTitles() const;

    std::string fanText_;
    std::string yiText_;
    double viewHeight_ = 0;
    std::shared_ptr<ui::View> shadowView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::View> headerView_;
    std::shared_ptr<SVPopUpButton> languageBtn_;
    std::shared_ptr<SVTranslateView> fanWordView_;
    std::shared_ptr<SVTranslateView> yiWordView_;
    std::shared_ptr<ui::View> lineView_;
    std::shared_ptr<ui::LayoutConstraint> fanWordViewHeightCon_;
    std::shared_ptr<ui::LayoutConstraint> yiWordViewHeightCon_;
};
