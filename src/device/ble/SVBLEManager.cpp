#include "device/ble/SVBLEManager.h"

#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/BleMouseFamily.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

namespace {

using devicestate::record;
using devicestate::store;

constexpr double kConnectCheckInterval = 1.0;
// A mouse that has not offered its characteristics by then is not going to.
constexpr double kReadyTimeout = 10.0;
// The pause before looking again for a mouse that was given up, so a peripheral that refuses at once
// is not asked again in a tight loop.
constexpr double kRescanDelay = 1.0;

enum State : std::int32_t { initial = 0, scanning = 1, connecting = 4, ready = 5, stopped = 6 };

platform::RunLoop& loop() {
    return platform::Context::current().runLoop();
}

} // namespace

SVBLEManager& SVBLEManager::sharedInstance() {
    return platform::Context::current().shared<SVBLEManager>();
}

SVBLEManager::~SVBLEManager() {
    if (delegateOf_) delegateOf_->setDelegate(nullptr);
}

void SVBLEManager::startScan() {
    if (stateNOW_ != scanning) {
        if (store().isConnect()) return;
        if (centralMgr_) centralMgr_->stopScan();
        centralMgr_.reset();
        auto& context = platform::Context::current();
        if (context.hasService<platform::BleAdapter>()) {
            centralMgr_ = context.service<platform::BleAdapter>().createCentral(*this);
            centralMgr_->scanForPeripherals();
        }
        stateNOW_ = scanning;
    }
    restartConnectTimer();
}

void SVBLEManager::restartConnectTimer() {
    connectTimer_.repeat(loop(), kConnectCheckInterval, [this] { checkConnectCBPeripheral(); });
}

void SVBLEManager::stopScan() {
    if (centralMgr_) centralMgr_->stopScan();
    stateNOW_ = stopped;
    connectTimer_.invalidate();
}

void SVBLEManager::checkConnectCBPeripheral() {
    if (store().isConnect() || !centralMgr_) return;
    const auto found =
        centralMgr_->retrieveConnectedPeripherals({bleuuid::kRegularService, bleuuid::kBT52Service});
    if (found.empty()) return;
    connectBluetoothDevice(found.front());
    connectTimer_.invalidate();
}

void SVBLEManager::didDiscoverPeripheral(const platform::BlePeripheralRef& peripheral,
                                         const platform::BleAdvertisement& advertisement) {
    if (!peripheral) return;
    const auto name = peripheral->name();
    if (!name || name->empty()) return;
    if (store().isConnect()) {
        cancelPeripheralConnection();
        return;
    }
    if (discoveredPeripheral_ && discoveredPeripheral_->state() != platform::BlePeripheralState::disconnected)
        return;
    if (!BleMouseFamily::isAcceptedName(*name)) return;
    if (advertisement.serviceUUIDs) {
        stopScan();
        connectBluetoothDevice(peripheral);
    } else {
        // The system may connect it on its own; the connected-peripheral check then finds it.
        restartConnectTimer();
    }
}

void SVBLEManager::connectBluetoothDevice(const platform::BlePeripheralRef& peripheral) {
    stateNOW_ = connecting;
    store().setDeviceName(peripheral->name());
    discoveredPeripheral_ = peripheral;
    readyTimer_.once(loop(), kReadyTimeout, [this] { giveUpPeripheral("did not become ready within 10 s"); });
    if (centralMgr_) centralMgr_->connect(peripheral);
}

void SVBLEManager::giveUpPeripheral(const std::string& why) {
    readyTimer_.invalidate();
    if (!discoveredPeripheral_) return;
    platform::Log::write("Bluetooth LE: " + discoveredPeripheral_->name().value_or("a peripheral") + " " +
                         why + "; looking again");
    if (centralMgr_) centralMgr_->cancelPeripheralConnection(discoveredPeripheral_);
    discoveredPeripheral_.reset();
    stopScan();
    rescanTimer_.once(loop(), kRescanDelay, [this] { startScan(); });
}

void SVBLEManager::startScanSoon() {
    loop().post([alive = std::weak_ptr<bool>(alive_), this] {
        if (alive.lock()) startScan();
    });
}

void SVBLEManager::adoptDelegate(const platform::BlePeripheralRef& peripheral) {
    if (delegateOf_ && delegateOf_ != peripheral) delegateOf_->setDelegate(nullptr);
    delegateOf_ = peripheral;
    peripheral->setDelegate(this);
}

void SVBLEManager::didConnectPeripheral(const platform::BlePeripheralRef& peripheral) {
    // A late reply for a peripheral the link gave up must not make it adopt the one it waits for now.
    if (!discoveredPeripheral_ || peripheral != discoveredPeripheral_) return;
    if (centralMgr_) centralMgr_->stopScan();
    adoptDelegate(discoveredPeripheral_);
    discoveredPeripheral_->discoverServices();
    store().setBlueDeviceMac(peripheral->identifier());
}

void SVBLEManager::didFailToConnectPeripheral(const platform::BlePeripheralRef&,
                                              const platform::BleError* error) {
    didFailToConnectPeripheral();
    // Left there, a failed attempt would end the search for good: the scan was stopped for it.
    giveUpPeripheral(error ? "failed to connect: " + error->message : std::string("failed to connect"));
}

void SVBLEManager::didFailToConnectPeripheral() {
    connectTimer_.invalidate();
    stateNOW_ = stopped;
}

void SVBLEManager::didDiscoverServices(platform::BlePeripheral& peripheral, const platform::BleError* error) {
    if (error || &peripheral != discoveredPeripheral_.get()) return;
    for (const auto& service : peripheral.services())
        peripheral.discoverCharacteristics(service);
}

void SVBLEManager::didDiscoverCharacteristics(platform::BlePeripheral& peripheral,
                                              const platform::BleServiceRef& service,
                                              const platform::BleError* error) {
    if (error || !discoveredPeripheral_) return;
    const auto& family = BleMouseFamily::of(discoveredPeripheral_->name().value_or(""));
    BLEServiceReadID_ = family.read;
    BLEServiceNotifyID_ = family.notify;
    BLEServiceWriteID_ = family.write;
    record().setDeviceType(family.deviceType);
    if (BleMouseFamily::isBT52(family)) SVMouseCommandManager::sharedInstance().setIsFromMicData(true);

    const std::pair<const char*, platform::BleCharacteristicRef*> slots[] = {
        {family.read, &readCharacteristic_},
        {family.notify, &notifyCharacteristic_},
        {family.write, &writeCharacteristic_},
        {bleuuid::kOTAWrite, &otaWriteCharacteristic_},
        {bleuuid::kOTANotify, &otaNotifyCharacteristic_},
    };
    int count = 0;
    for (const auto& characteristic : service->characteristics()) {
        for (const auto& [uuid, slot] : slots) {
            if (characteristic->uuid() != uuid) continue;
            *slot = characteristic;
            peripheral.setNotifyValue(true, characteristic);
            ++count;
        }
        if (count >= family.readyAt) {
            stateNOW_ = ready;
            readyTimer_.invalidate();
            store().setBleConnect(true);
            devicestate::post(devicenote::kBleConnect);
        }
    }
}

void SVBLEManager::didUpdateNotificationState(platform::BlePeripheral& peripheral,
                                              const platform::BleCharacteristicRef& characteristic,
                                              const platform::BleError*) {
    peripheral.readValue(characteristic);
}

void SVBLEManager::didUpdateValue(platform::BlePeripheral&, const platform::BleCharacteristicRef&,
                                  std::span<const std::uint8_t> value, const platform::BleError* error) {
    if (error) return;
    SVBLEMouseCommandManager::sharedInstance().eventTypeConvertDataToHexStr(value, {});
}

void SVBLEManager::cancelPeripheralConnection() {
    if (discoveredPeripheral_) {
        readyTimer_.invalidate();
        if (centralMgr_) centralMgr_->cancelPeripheralConnection(discoveredPeripheral_);
        discoveredPeripheral_.reset();
        // Only a link that became ready was announced; one given up while connecting ends quietly, so
        // a receiver plugged in meanwhile is not handed back the mouse from inside its own open.
        if (store().bleConnect()) {
            store().setBleConnect(false);
            devicestate::post(devicenote::kBleDisConnect);
        }
    }
    stopScan();
}

void SVBLEManager::didDisconnectPeripheral(const platform::BlePeripheralRef& peripheral,
                                           const platform::BleError*) {
    // A peripheral this link dropped itself has been dealt with already; only the held one's loss counts.
    if (!peripheral || peripheral != discoveredPeripheral_) return;
    cancelPeripheralConnection();
    startScanSoon();
}

void SVBLEManager::centralDidUpdateState(platform::BleState state) {
    switch (state) {
    case platform::BleState::poweredOn:
        startScan();
        checkConnectCBPeripheral();
        return;
    case platform::BleState::poweredOff:
        cancelPeripheralConnection();
        break;
    default:
        break;
    }
    stopScan();
}

bool SVBLEManager::write(std::span<const std::uint8_t> data,
                         const platform::BleCharacteristicRef& characteristic, platform::BleWriteType type) {
    if (!discoveredPeripheral_ || !characteristic) return false;
    const std::size_t limit = discoveredPeripheral_->maximumWriteValueLength(type);
    if (data.size() > limit) {
        // Cut short, the frame would reach the mouse as a different one.
        platform::Log::write("Bluetooth LE: a frame of " + std::to_string(data.size()) +
                             " bytes is longer than the connection carries in one write (" +
                             std::to_string(limit) + "); not sent");
        return false;
    }
    discoveredPeripheral_->writeValue(data, characteristic, type);
    return true;
}

void SVBLEManager::sendData(std::span<const std::uint8_t> data) {
    write(data, writeCharacteristic_, platform::BleWriteType::withResponse);
}

bool SVBLEManager::sendOTAData(std::span<const std::uint8_t> data) {
    return write(data, otaWriteCharacteristic_, platform::BleWriteType::withoutResponse);
}
