#include "shell/SVAuthorityManagementWindowController.h"

#include "platform/foundation/Context.h"

SVAuthorityManagementWindowController& SVAuthorityManagementWindowController::sharedInstance() {
    return platform::Context::current().shared<SVAuthorityManagementWindowController>();
}

void SVAuthorityManagementWindowController::checkPermission(bool) {}
