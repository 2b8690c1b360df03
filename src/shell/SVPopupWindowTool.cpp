#include "shell/SVPopupWindowTool.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

SVPopupWindowTool& SVPopupWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVPopupWindowTool>();
}

void SVPopupWindowTool::showTipMessage(const std::string& text, const std::string& imageName) {
    platform::Context::current().runLoop().runOnMain(
        [text, imageName] { platform::Log::write("tip: " + text + " [" + imageName + "]"); });
}
