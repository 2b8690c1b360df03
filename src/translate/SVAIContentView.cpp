#include "translate/SVAIContentView.h"

#include "General/QZKit/QZPasteboard.h"
#include "platform/ui/ImageView.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/SVTextView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"

#include <algorithm>

namespace {
constexpr double kIconSize = 30;
constexpr double kTextLeft = 50;
constexpr double kButtonSize = 30;
// Room the box and the buttons take beyond the two texts.
constexpr double kAnswerBoxPadding = 20;
constexpr double kChrome = 100;

std::shared_ptr<SVButton> iconButton(const char* image, std::function<void()> action) {
    auto button = std::make_shared<SVButton>(ui::Rect{0, 0, kButtonSize, kButtonSize});
    button->setImage(ui::Image::named(image));
    button->setAction([action = std::move(action)](ui::Control&) { action(); });
    return button;
}
} // namespace

SVAIContentView::SVAIContentView(ui::Rect frame) : SVBaseView(frame) {
    setFlipped(true);
    userIconImageView_ = std::make_shared<ui::ImageView>(ui::Rect{0, 0, kIconSize, kIconSize});
    userIconImageView_->setImage(ui::Image::named("user_icon"));
    chatIconImageView_ = std::make_shared<ui::ImageView>(ui::Rect{0, 0, kIconSize, kIconSize});
    chatIconImageView_->setImage(ui::Image::named("chat_icon"));
    questionTextView_ = std::make_shared<SVTextView>();
    questionTextView_->textField().setFont(ui::Font::systemFont(16));
    questionTextView_->setTextColor(svkit::kPrimaryText);
    answerBgView_ = std::make_shared<ui::View>();
    answerBgView_->setWantsLayer(true);
    answerBgView_->layer().setBackgroundColor(svkit::rgb(238, 238, 238));
    answerTextView_ = std::make_shared<SVTextView>();
    answerTextView_->textField().setFont(ui::Font::systemFont(14));
    answerTextView_->setTextColor(svkit::kPrimaryText);
    fuzhiBtn_ = iconButton("btn_copy_normal", [this] { fuzhiBtnClicked(); });
    retryBtn_ = iconButton("btn_refresh_normal", [this] { retryBtnClicked(); });
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             userIconImageView_, chatIconImageView_, questionTextView_, answerBgView_, fuzhiBtn_, retryBtn_})
        addSubview(view);
    answerBgView_->addSubview(answerTextView_);
    measure();
}

// The texts are measured at the bubble's own width, so a bubble made before it is placed never measures
// at a negative width.
void SVAIContentView::measure() {
    const double width = frame().size.width;
    questionTextView_->setMaxWidth(std::max(0.0, width - kWidthLessQuestion));
    answerTextView_->setMaxWidth(std::max(0.0, width - kWidthLessAnswer));
}

void SVAIContentView::setFrame(ui::Rect frame) {
    const bool widthChanged = frame.size.width != this->frame().size.width;
    SVBaseView::setFrame(frame);
    if (!widthChanged) return;
    measure();
    showQuestion(questionTextView_->string(), answerTextView_->string());
}

void SVAIContentView::showQuestion(const std::string& question, const std::string& answer) {
    questionTextView_->setString(question);
    answerTextView_->setString(answer);
    viewHeight_ = questionTextView_->textH() + answerTextView_->textH() + kChrome;
    place();
}

void SVAIContentView::place() {
    const double width = frame().size.width;
    const double questionH = questionTextView_->textH();
    const double answerH = answerTextView_->textH() + kAnswerBoxPadding;
    userIconImageView_->setFrame({0, 0, kIconSize, kIconSize});
    questionTextView_->setFrame({kTextLeft, 0, std::max(0.0, width - kWidthLessQuestion), questionH});
    chatIconImageView_->setFrame({0, questionH, kIconSize, kIconSize});
    answerBgView_->setFrame({kTextLeft, questionH, std::max(0.0, width - kWidthLessAnswer), answerH});
    answerTextView_->setFrame(
        {0, kAnswerBoxPadding / 2, std::max(0.0, width - kWidthLessAnswer), answerTextView_->textH()});
    const double buttonsY = questionH + answerH + 10;
    fuzhiBtn_->setFrame({kTextLeft, buttonsY, kButtonSize, kButtonSize});
    retryBtn_->setFrame({kTextLeft + kButtonSize + 10, buttonsY, kButtonSize, kButtonSize});
}

void SVAIContentView::fuzhiBtnClicked() {
    if (QZPasteboard::qz_generalPasteboardSetString(answerTextView_->string()))
        SVPopupWindowTool::sharedInstance().showTipMessage("已复制", "success_icon");
}

void SVAIContentView::retryBtnClicked() {
    if (retryBlock_) retryBlock_(questionTextView_->string());
}
