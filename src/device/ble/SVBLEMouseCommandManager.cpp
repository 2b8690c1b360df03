#include "device/ble/SVBLEMouseCommandManager.h"

#include "platform/foundation/Context.h"

SVBLEMouseCommandManager& SVBLEMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVBLEMouseCommandManager>();
}
