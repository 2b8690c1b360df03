// The Bluetooth LE link to the mouse: finds it among the peripherals in range or already connected to the
// computer, connects, matches the characteristics of the mouse's family, declares the link ready, writes
// command and firmware frames and hands every value the mouse notifies to the frame parser.
#pragma once

#include "platform/ble/BleAdapter.h"
#include "platform/runloop/Timer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class SVBLEManager : public platform::BleCentralDelegate, public platform::BlePeripheralDelegate {
public:
    SVBLEManager() = default;
    ~SVBLEManager() override;
    SVBLEManager(const SVBLEManager&) = delete;
    SVBLEManager& operator=(const SVBLEManager&) = delete;
    static SVBLEManager& sharedInstance();

    // Looks for the mouse unless one is connected; outside the scanning state with a new central.
    virtual void startScan();
    virtual void stopScan();
    // The 1 s look among the peripherals the computer is already connected to.
    virtual void checkConnectCBPeripheral();
    virtual void connectBluetoothDevice(const platform::BlePeripheralRef& peripheral);
    // Drops the link, if any, and stops scanning.
    virtual void cancelPeripheralConnection();
    // One command frame, written with response; dropped while the link is down.
    virtual void sendData(std::span<const std::uint8_t> data);
    // One firmware frame, written without response. False when it was not written: the link is down, or
    // the frame is longer than the connection carries in one write.
    virtual bool sendOTAData(std::span<const std::uint8_t> data);
    void didFailToConnectPeripheral();

    // --- the central's and the peripheral's callbacks ---
    void centralDidUpdateState(platform::BleState state) override;
    void didDiscoverPeripheral(const platform::BlePeripheralRef& peripheral,
                               const platform::BleAdvertisement& advertisement) override;
    void didConnectPeripheral(const platform::BlePeripheralRef& peripheral) override;
    void didFailToConnectPeripheral(const platform::BlePeripheralRef& peripheral,
                                    const platform::BleError* error) override;
    void didDisconnectPeripheral(const platform::BlePeripheralRef& peripheral,
                                 const platform::BleError* error) override;
    void didDiscoverServices(platform::BlePeripheral& peripheral, const platform::BleError* error) override;
    void didDiscoverCharacteristics(platform::BlePeripheral& peripheral,
                                    const platform::BleServiceRef& service,
                                    const platform::BleError* error) override;
    void didUpdateNotificationState(platform::BlePeripheral& peripheral,
                                    const platform::BleCharacteristicRef& characteristic,
                                    const platform::BleError* error) override;
    void didUpdateValue(platform::BlePeripheral& peripheral,
                        const platform::BleCharacteristicRef& characteristic,
                        std::span<const std::uint8_t> value, const platform::BleError* error) override;

    // 0 initial, 1 scanning, 4 connecting, 5 ready, 6 stopped.
    std::int32_t stateNOW() const { return stateNOW_; }
    bool isConnectTimerRunning() const { return connectTimer_.isValid(); }
    const platform::BlePeripheralRef& discoveredPeripheral() const { return discoveredPeripheral_; }
    const platform::BleCharacteristicRef& writeCharacteristic() const { return writeCharacteristic_; }
    const platform::BleCharacteristicRef& otaWriteCharacteristic() const { return otaWriteCharacteristic_; }
    const std::string& BLEServiceReadID() const { return BLEServiceReadID_; }
    const std::string& BLEServiceNotifyID() const { return BLEServiceNotifyID_; }
    const std::string& BLEServiceWriteID() const { return BLEServiceWriteID_; }

private:
    void restartConnectTimer();
    // The peripheral being connected is given up and the search starts over.
    void giveUpPeripheral(const std::string& why);
    bool write(std::span<const std::uint8_t> data, const platform::BleCharacteristicRef& characteristic,
               platform::BleWriteType type);
    void adoptDelegate(const platform::BlePeripheralRef& peripheral);
    // Runs startScan on the next turn of the loop, outside the central's own callback.
    void startScanSoon();

    platform::Timer connectTimer_;
    std::int32_t stateNOW_ = 0;
    std::unique_ptr<platform::BleCentral> centralMgr_;
    platform::BlePeripheralRef discoveredPeripheral_;
    platform::BleCharacteristicRef readCharacteristic_;
    platform::BleCharacteristicRef notifyCharacteristic_;
    platform::BleCharacteristicRef writeCharacteristic_;
    platform::BleCharacteristicRef otaNotifyCharacteristic_;
    platform::BleCharacteristicRef otaWriteCharacteristic_;
    std::string BLEServiceReadID_;
    std::string BLEServiceNotifyID_;
    std::string BLEServiceWriteID_;
    // The peripheral this object is the delegate of; released when another takes its place or this goes.
    platform::BlePeripheralRef delegateOf_;
    // Gives up a connection that has not become ready in time.
    platform::Timer readyTimer_;
    platform::Timer rescanTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
