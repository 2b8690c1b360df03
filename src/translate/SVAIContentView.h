// One bubble of the native AI chat: the user's icon and question above the assistant's icon and answer
// in a grey box, with copy and retry buttons. It measures both texts at its own width once it has one.
#pragma once

#include "shell/widgets/SVBaseView.h"

#include <functional>
#include <memory>
#include <string>

class SVButton;
class SVTextView;
namespace ui {
class ImageView;
}

class SVAIContentView : public SVBaseView {
public:
    static constexpr double kWidthLessQuestion = 50;
    static constexpr double kWidthLessAnswer = 60;

    explicit SVAIContentView(ui::Rect frame);

    // Shows the texts and works out the height they need.
    void showQuestion(const std::string& question, const std::string& answer);
    double viewHeight() const { return viewHeight_; }
    void setRetryBlock(std::function<void(const std::string& question)> block) {
        retryBlock_ = std::move(block);
    }

    // Copies the answer shown now to the pasteboard, with a tip when that worked.
    void fuzhiBtnClicked();
    void retryBtnClicked();

    const std::shared_ptr<SVTextView>& questionTextView() const { return questionTextView_; }
    const std::shared_ptr<SVTextView>& answerTextView() const { return answerTextView_; }
    const std::shared_ptr<SVButton>& fuzhiBtn() const { return fuzhiBtn_; }
    const std::shared_ptr<SVButton>& retryBtn() const { return retryBtn_; }

    void setFrame(ui::Rect frame) override;

private:
    void measure();
    void place();

    double viewHeight_ = 0;
    std::function<void(const std::string&)> retryBlock_;
    std::shared_ptr<ui::ImageView> userIconImageView_;
    std::shared_ptr<ui::ImageView> chatIconImageView_;
    std::shared_ptr<SVTextView> questionTextView_;
    std::shared_ptr<SVTextView> answerTextView_;
    std::shared_ptr<ui::View> answerBgView_;
    std::shared_ptr<SVButton> fuzhiBtn_;
    std::shared_ptr<SVButton> retryBtn_;
};
