#include "shell/SVPopupWindowTool.h"

#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/WindowServer.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVShowTipWindow.h"
#include "translate/SVTranslateWindow.h"

namespace {

// Runs `work` where the windows live; a process without a desktop (a tool, a test without one) logs what
// it would have shown instead.
void onMain(std::string what, std::function<void()> work) {
    platform::Context::current().runLoop().runOnMain([what = std::move(what), work = std::move(work)] {
        if (platform::Context::current().hasService<ui::WindowServer>())
            work();
        else
            SVToolManager::writeLog("no desktop for: " + what);
    });
}

} // namespace

SVPopupWindowTool::SVPopupWindowTool() = default;

SVPopupWindowTool::~SVPopupWindowTool() = default;

SVPopupWindowTool& SVPopupWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVPopupWindowTool>();
}

SVPopupWindow& SVPopupWindowTool::popupWindow() {
    if (!popupWindow_) {
        popupWindow_ = std::make_shared<SVPopupWindow>();
        shownPopup_ = popupWindow_.get();
    }
    return *popupWindow_;
}

SVShowTipWindow& SVPopupWindowTool::tipWindow() {
    if (!tipWindow_) tipWindow_ = std::make_shared<SVShowTipWindow>();
    return *tipWindow_;
}

SVTranslateWindow& SVPopupWindowTool::translateWindow() {
    if (!translateWindow_) translateWindow_ = std::make_shared<SVTranslateWindow>();
    return *translateWindow_;
}

void SVPopupWindowTool::showSpeechView(const std::string& text, std::int64_t type) {
    onMain("speech " + text, [this, text, type] { popupWindow().showSpeechView(text, type); });
}

void SVPopupWindowTool::showYiText(const std::string& text) {
    onMain("translation " + text, [this, text] { popupWindow().showYiText(text); });
}

void SVPopupWindowTool::dismissSpeechView() {
    onMain("dismiss", [this] { popupWindow().dismissSpeechView(); });
}

void SVPopupWindowTool::dismissSpeechView(double seconds) {
    platform::Context::current().runLoop().after(seconds, [this] { dismissSpeechView(); });
}

void SVPopupWindowTool::showTipMessage(const std::string& text, const std::string& imageName) {
    onMain("tip: " + text + " [" + imageName + "]",
           [this, text, imageName] { tipWindow().showTipMessage(text, imageName); });
}

void SVPopupWindowTool::showTranslateWindowFanText(const std::string& fanText, const std::string& yiText) {
    onMain("translate window " + yiText, [this, fanText, yiText] {
        SVTranslateWindow& window = translateWindow();
        window.showInWindow();
        window.setFanText(fanText);
        window.setYiText(yiText);
    });
}

void SVPopupWindowTool::dismissTranslateWindow() {
    onMain("dismiss translate window", [this] { translateWindow().dismissWindow(); });
}

bool SVPopupWindowTool::isShow() const {
    const SVPopupWindow* popup = shownPopup_.load();
    return popup && popup->isShow();
}
