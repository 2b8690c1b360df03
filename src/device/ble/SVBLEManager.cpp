#include "device/ble/SVBLEManager.h"

#include "platform/foundation/Context.h"

SVBLEManager& SVBLEManager::sharedInstance() {
    return platform::Context::current().shared<SVBLEManager>();
}

// No Bluetooth LE mouse can be connected yet, so there is nothing to drop.
void SVBLEManager::cancelPeripheralConnection() {}
// Without the Bluetooth LE central there is nothing to scan with yet.
void SVBLEManager::startScan() {}
