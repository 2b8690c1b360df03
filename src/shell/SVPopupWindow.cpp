#include "shell/SVPopupWindow.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVUserInfoData.h"
#include "shell/SVFloatingWindow.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint64_t kAssistantKeyAction = 18;
constexpr std::array<std::int64_t, 2> kAssistantProductNumbers = {209, 285};
constexpr const char* kAssistantProductText = "41";

} // namespace

SVPopupWindow::SVPopupWindow() : ui::Window(popupFrame(kMinHeight), Borderless) {
    popContentView_ = SVPopContentView::create({0, 0, kWidth, kMinHeight});
    setContentView(popContentView_);
    addCloseButton();
    setViewsNeedDisplay();
    SVFloatingWindow::configure(*this);
}

void SVPopupWindow::addCloseButton() {
    closeBtn_ = SVFloatingWindow::addCloseButton(*popContentView_, "close_icon", kCloseSize,
                                                 [this] { closeBtnClicked(); });
}

ui::Rect SVPopupWindow::popupFrame(double height) {
    const ui::Screen screen = ui::Screen::main();
    return {screen.frame().maxX() - kWidth - kRightInset, SVFloatingWindow::bottomEdge(screen), kWidth,
            std::max(kMinHeight, height)};
}

bool SVPopupWindow::sendsToAssistant() {
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    if (info.keyAction() != kAssistantKeyAction) return false;
    const std::string code = info.productCode();
    if (code == kAssistantProductText) return true;
    const std::int64_t number = NSStringQZ::integerValue(code);
    for (std::int64_t n : kAssistantProductNumbers)
        if (n == number) return true;
    return false;
}

void SVPopupWindow::showSpeechView(const std::string& text, std::int64_t type) {
    if (sendsToAssistant()) return;
    if (!isShow_) {
        // A fresh show starts small and without the last input's texts; a shown one keeps its translation.
        setFrame(popupFrame(kMinHeight), false);
        popContentView_->setFanText("");
        popContentView_->setYiText("");
    }
    isShow_ = true;
    popContentView_->setPressType(type);
    popContentView_->setFanText(text);
    setFrame(popupFrame(popContentView_->viewHeight()), true);
    popContentView_->layoutSubtreeIfNeeded();
    orderFront();
}

void SVPopupWindow::showYiText(const std::string& text) {
    if (popContentView_->pressType() != SVPopContentView::kVoiceTranslation ||
        !SVAudioMonitorService::sharedInstance().hadStart())
        return;
    popContentView_->setYiText(text);
    setFrame(popupFrame(popContentView_->viewHeight()), true);
    popContentView_->layoutSubtreeIfNeeded();
}

void SVPopupWindow::dismissSpeechView() {
    popContentView_->setFanText("");
    popContentView_->setYiText("");
    popContentView_->setPressType(0);
    isShow_ = false;
    orderOut();
}

void SVPopupWindow::closeBtnClicked() {
    SVAudioMonitorService::sharedInstance().cancelAsr();
    dismissSpeechView();
}
