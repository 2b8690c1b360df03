#include "shell/SVPopupWindowTool.h"

#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"

SVPopupWindowTool& SVPopupWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVPopupWindowTool>();
}

void SVPopupWindowTool::showTipMessage(const std::string& text, const std::string& imageName) {
    // The facade is looked up when the tip runs, so a tip posted before a relaunch never reaches the
    // facade of the run before.
    platform::Context::current().runLoop().runOnMain(
        [text, imageName] { SVPopupWindowTool::sharedInstance().presentTip(text, imageName); });
}

void SVPopupWindowTool::presentTip(const std::string& text, const std::string& imageName) {
    SVToolManager::writeLog("tip: " + text + " [" + imageName + "]");
}
