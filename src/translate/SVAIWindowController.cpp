#include "translate/SVAIWindowController.h"

#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ScrollView.h"
#include "shell/AppDelegate.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTextField.h"
#include "translate/SVAIContentView.h"

#include <algorithm>

namespace {
constexpr ui::Size kContentSize{600, 700};
constexpr ui::Size kSendSize{80, 60};
constexpr double kFieldHeight = 40;
constexpr double kMargin = 20;
constexpr const char* kGenerating = "正在生成中。。。";
} // namespace

SVAIWindowController::SVAIWindowController() = default;

SVAIWindowController::~SVAIWindowController() {
    *alive_ = false;
    if (isWindowLoaded()) window()->setDelegate(nullptr);
}

void SVAIWindowController::loadWindow() {
    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, kContentSize},
                                               ui::Window::Titled | ui::Window::Closable);
    window->setTitle("AI");
    window->center();
    setWindow(window);
}

void SVAIWindowController::windowDidLoad() {
    window()->setDelegate(this);
    auto content = window()->contentView();
    content->setWantsLayer(true);
    const double width = kContentSize.width;

    bottomView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kBottomBarHeight});
    auto line = std::make_shared<ui::View>(ui::Rect{0, kBottomBarHeight - 1, width, 1});
    line->setWantsLayer(true);
    line->layer().setBackgroundColor(svkit::rgb(211, 211, 211));
    bottomView_->addSubview(line);
    questionTextField_ = std::make_shared<SVTextField>(ui::Rect{
        kMargin, (kBottomBarHeight - kFieldHeight) / 2, width - 3 * kMargin - kSendSize.width, kFieldHeight});
    questionTextField_->setFont(ui::Font::systemFont(14));
    questionTextField_->setTextColor(svkit::kPrimaryText);
    questionTextField_->setPlaceholderString("请输入内容");
    // Return: asks only when no answer is coming, and is taken either way.
    questionTextField_->setAction([this](ui::Control&) {
        if (!isRequesting_) sendBtnClicked();
    });
    sendBtn_ = std::make_shared<SVButton>(ui::Rect{width - kMargin - kSendSize.width,
                                                   (kBottomBarHeight - kSendSize.height) / 2, kSendSize.width,
                                                   kSendSize.height});
    sendBtn_->setTitle("发送");
    sendBtn_->setTitleColor(svkit::kPrimaryText);
    sendBtn_->setWantsLayer(true);
    sendBtn_->layer().setBackgroundColor(ui::Color::white());
    sendBtn_->layer().setCornerRadius(5);
    sendBtn_->setAction([this](ui::Control&) { sendBtnClicked(); });
    bottomView_->addSubview(questionTextField_);
    bottomView_->addSubview(sendBtn_);
    content->addSubview(bottomView_);

    const double scrollBottom = kBottomBarHeight + kMargin;
    scrollView_ = std::make_shared<ui::ScrollView>(
        ui::Rect{0, scrollBottom, width, kContentSize.height - 1 - scrollBottom});
    scrollView_->setHasVerticalScroller(true);
    scrollView_->setScrollerStyle(ui::Scroller::Style::Overlay);
    scrollContentView_ = std::make_shared<ui::View>(ui::Rect{{0, 0}, scrollView_->contentSize()});
    scrollContentView_->setFlipped(true);
    scrollContentView_->setWantsLayer(true);
    scrollContentView_->layer().setBackgroundColor(svkit::rgb(246, 247, 248));
    scrollView_->setDocumentView(scrollContentView_);
    content->addSubview(scrollView_);
}

void SVAIWindowController::windowWillClose(ui::Window&) {
    AppDelegate::sharedInstance().setIsShowAIWindow(false);
}

void SVAIWindowController::sendBtnClicked() {
    requestChatGPT(questionTextField_ ? questionTextField_->stringValue() : std::string());
}

void SVAIWindowController::requestChatGPT(const std::string& question) {
    window();
    if (question.empty() || isRequesting_) return;
    auto turn = std::make_shared<SVAIContentModel>();
    turn->setQuestion(question);
    turn->setAnswer(kGenerating);
    aiContentModelArr_.push_back(turn);
    questionTextField_->setStringValue("");
    isRequesting_ = true;
    sendBtn_->setEnabled(false);
    configUI();
    SVHttpRequestManager::sharedInstance().chatGPT(
        aiContentModelArr_, turn,
        [this, alive = alive_](bool success, const std::variant<SVChatTurn, SVError>& result) {
            if (!*alive) return;
            takeReport(success, success ? std::get<SVChatTurn>(result) : nullptr);
        });
}

// A failure ends the request, so the user can ask again.
void SVAIWindowController::takeReport(bool success, const std::shared_ptr<SVAIContentModel>& turn) {
    if (!success) {
        isRequesting_ = false;
        return updateContentViewText();
    }
    // Turns made within one second share their id: the newest of them is the one being answered.
    const auto found = std::find_if(aiContentModelArr_.rbegin(), aiContentModelArr_.rend(),
                                    [&](const auto& t) { return t->clientId() == turn->clientId(); });
    if (found == aiContentModelArr_.rend()) return;
    *found = turn;
    lastAIContentModel_ = aiContentModelArr_.back();
    if (turn->isFinished()) isRequesting_ = false;
    updateContentViewText();
}

void SVAIWindowController::configUI() {
    if (aiContentModelArr_.empty()) return;
    lastAIContentModel_ = aiContentModelArr_.back();
    const double width = scrollContentView_->frame().size.width - 2 * kBubbleInset;
    lastAIContentView_ = std::make_shared<SVAIContentView>(ui::Rect{kBubbleInset, contentHeight_, width, 0});
    lastAIContentView_->showQuestion(lastAIContentModel_->question(), lastAIContentModel_->answer());
    std::weak_ptr<bool> alive = alive_;
    lastAIContentView_->setRetryBlock([this, alive](const std::string& question) {
        if (alive.lock() && *alive.lock()) requestChatGPT(question);
    });
    scrollContentView_->addSubview(lastAIContentView_);
    fitDocument();
    sendBtn_->setEnabled(!isRequesting_);
}

void SVAIWindowController::updateContentViewText() {
    if (!lastAIContentView_) return;
    lastAIContentView_->showQuestion(lastAIContentModel_->question(), lastAIContentModel_->answer());
    fitDocument();
    sendBtn_->setEnabled(!isRequesting_);
    if (isRequesting_ || countedModel_ == lastAIContentModel_) return;
    contentHeight_ += lastAIContentView_->viewHeight();
    countedModel_ = lastAIContentModel_;
}

void SVAIWindowController::fitDocument() {
    auto frame = lastAIContentView_->frame();
    frame.size.height = lastAIContentView_->viewHeight();
    lastAIContentView_->setFrame(frame);
    const double height = std::max(contentHeight_ + frame.size.height, scrollView_->contentSize().height);
    auto document = scrollContentView_->frame();
    document.size.height = height;
    scrollContentView_->setFrame(document);
    scrollView_->scrollToBottom();
}
