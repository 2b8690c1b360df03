// The native AI chat window: a scrolling column of question-and-answer bubbles above a question field and
// a send button; answers stream from the back-end's chat service. One question runs at a time.
#pragma once

#include "platform/ui/WindowController.h"
#include "translate/SVAIContentModel.h"

#include <memory>
#include <string>
#include <vector>

class SVAIContentView;
class SVButton;
class SVTextField;
namespace ui {
class ScrollView;
}

class SVAIWindowController : public ui::WindowController, public ui::Window::Delegate {
public:
    static constexpr double kBottomBarHeight = 100;
    static constexpr double kBubbleInset = 20;

    SVAIWindowController();
    ~SVAIWindowController() override;

    // Asks the question unless it is empty or an answer is still coming.
    void requestChatGPT(const std::string& question);
    void sendBtnClicked();

    bool isRequesting() const { return isRequesting_; }
    double contentHeight() const { return contentHeight_; }
    const std::vector<std::shared_ptr<SVAIContentModel>>& aiContentModelArr() const {
        return aiContentModelArr_;
    }
    const std::shared_ptr<SVAIContentView>& lastAIContentView() const { return lastAIContentView_; }
    const std::shared_ptr<SVTextField>& questionTextField() const { return questionTextField_; }
    const std::shared_ptr<SVButton>& sendBtn() const { return sendBtn_; }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

protected:
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void configUI();
    void updateContentViewText();
    void fitDocument();
    void takeReport(bool success, const std::shared_ptr<SVAIContentModel>& turn);
    void windowWillClose(ui::Window& window) override;

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> scrollContentView_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<SVTextField> questionTextField_;
    std::shared_ptr<SVButton> sendBtn_;
    std::vector<std::shared_ptr<SVAIContentModel>> aiContentModelArr_;
    bool isRequesting_ = false;
    std::shared_ptr<SVAIContentModel> lastAIContentModel_;
    std::shared_ptr<SVAIContentView> lastAIContentView_;
    // The turn whose height contentHeight already holds, so a late report adds nothing twice.
    std::shared_ptr<SVAIContentModel> countedModel_;
    double contentHeight_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
