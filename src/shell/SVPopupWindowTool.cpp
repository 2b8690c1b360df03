#include "shell/SVPopupWindowTool.h"

#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"

SVPopupWindowTool& SVPopupWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVPopupWindowTool>();
}

void SVPopupWindowTool::showTipMessage(const std::string& text, const std::string& imageName) {
    platform::Context::current().runLoop().runOnMain(
        [text, imageName] { SVToolManager::writeLog("tip: " + text + " [" + imageName + "]"); });
}
