#include "device/SVMouseCommandManager.h"

#include "platform/foundation/Context.h"

SVMouseCommandManager& SVMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVMouseCommandManager>();
}

// No link to a mouse can be open yet, so there is nobody to send the report to.
void SVMouseCommandManager::sendKeyCommandDataKeyCode1(std::uint8_t, std::uint8_t) {}
