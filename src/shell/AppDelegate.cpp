#include "shell/AppDelegate.h"

#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"

AppDelegate& AppDelegate::sharedInstance() {
    return platform::Context::current().shared<AppDelegate>();
}

void AppDelegate::showSheet(const SVAlertContent& alert, std::function<void(int response)>) {
    SVToolManager::writeLog("alert: " + alert.messageText + " (" + alert.informativeText + ")");
}
