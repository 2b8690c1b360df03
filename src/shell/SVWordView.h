// A soft-cornered, shadowed panel of read-only text that grows with its text up to 200 pt and then
// scrolls without bars, keeping the newest lines in view. `viewHeight` is the panel height the text
// needs; the owner applies it.
#pragma once

#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/ScrollView.h"
#include "shell/SVTextView.h"
#include "shell/widgets/SVBaseView.h"

#include <memory>
#include <optional>
#include <string>

class SVWordView : public SVBaseView {
public:
    static constexpr double kMaxScrollHeight = 200;
    static constexpr double kInset = 10;
    // 10 pt of margin above the scroll area and 40 below.
    static constexpr double kMargins = 50;

    // Builds the panel; the views need the panel in a shared pointer for their constraints.
    static std::shared_ptr<SVWordView> create(ui::Rect frame = {});
    explicit SVWordView(ui::Rect frame);

    // A null text changes nothing; an empty one is shown but keeps every height.
    void setStringValue(const std::optional<std::string>& text);
    const std::string& stringValue() const { return stringValue_; }
    double viewHeight() const { return viewHeight_; }
    void setContentBgColor(ui::Color color);
    void setTextColor(ui::Color color) { textView_->setTextColor(color); }

    ui::ScrollView& scrollView() const { return *scrollView_; }
    ui::View& contentView() const { return *contentView_; }
    SVTextView& textView() const { return *textView_; }
    double scrollViewHeight() const { return scrollViewHeightCon_->constant(); }

    void configUI() override;
    void layout() override;

private:
    std::string stringValue_;
    double viewHeight_ = 0;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<SVTextView> textView_;
    std::shared_ptr<ui::LayoutConstraint> scrollViewHeightCon_;
    std::shared_ptr<ui::LayoutConstraint> textViewHeightCon_;
    double documentHeight_ = 0;
};
