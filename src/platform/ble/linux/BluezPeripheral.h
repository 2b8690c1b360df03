// One BlueZ device as a Bluetooth LE peripheral: its services and characteristics come from the exported
// GATT objects once BlueZ has resolved them; notifications, reads and writes go through
// GattCharacteristic1 (writes as type "request" or "command"; notifications through AcquireNotify's socket
// where BlueZ offers it, else StartNotify).
#pragma once

#include "platform/ble/BlePeripheral.h"
#include "platform/ble/linux/BluezNotifySocket.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform {

class BluezAdapter;

class BluezPeripheral : public BlePeripheral, public std::enable_shared_from_this<BluezPeripheral> {
public:
    BluezPeripheral(BluezAdapter& adapter, std::string path, std::weak_ptr<bool> adapterAlive);

    std::string identifier() const override;
    std::optional<std::string> name() const override;
    BlePeripheralState state() const override;
    void setDelegate(BlePeripheralDelegate* delegate) override { delegate_ = delegate; }
    void discoverServices() override;
    void discoverCharacteristics(const BleServiceRef& service) override;
    std::vector<BleServiceRef> services() const override { return services_; }
    void setNotifyValue(bool enabled, const BleCharacteristicRef& characteristic) override;
    void readValue(const BleCharacteristicRef& characteristic) override;
    void writeValue(std::span<const std::uint8_t> value, const BleCharacteristicRef& characteristic,
                    BleWriteType type) override;
    std::size_t maximumWriteValueLength(BleWriteType type) const override;

    // --- from the adapter and the central ---
    const std::string& path() const { return path_; }
    void setConnecting(bool value) { connecting_ = value; }
    // Device1's ServicesResolved became true.
    void servicesResolved();
    // A characteristic of this device changed its Value.
    void valueChanged(const std::string& characteristicPath, std::span<const std::uint8_t> value);
    // The app is done with the device: the notifications it started stop and nothing more is reported.
    void release();

private:
    bool usable() const { return !adapterAlive_.expired(); }
    void deliver(std::function<void(BlePeripheralDelegate&, BlePeripheral&)> fn);
    void reportServices();
    BleCharacteristicRef characteristic(const std::string& path);
    // AcquireNotify answered with the characteristic's socket.
    void acquired(const BleCharacteristicRef& characteristic, int fd, std::uint16_t mtu);
    // StartNotify or StopNotify, the delegate hearing the outcome.
    void switchNotifications(const BleCharacteristicRef& characteristic, const char* method);
    // Settles one read of the characteristic; true when its value was notified meanwhile (already told).
    bool readAnswered(const std::string& path, const std::vector<std::uint8_t>& value);

    BluezAdapter& adapter_;
    std::string path_;
    std::weak_ptr<bool> adapterAlive_;
    BlePeripheralDelegate* delegate_ = nullptr;
    bool connecting_ = false;
    bool servicesWanted_ = false;
    std::vector<BleServiceRef> services_;
    std::vector<BleCharacteristicRef> characteristics_;
    // Characteristics whose notifications the app turned on, by path, and those among them that come
    // through a socket of their own.
    std::set<std::string> notifying_;
    std::map<std::string, std::unique_ptr<BluezNotifySocket>> acquired_;
    // Reads in flight by characteristic path, and the values notified meanwhile: BlueZ also notifies the
    // value a read fetched, which must reach the app once.
    struct PendingRead {
        int outstanding = 0;
        std::vector<std::vector<std::uint8_t>> notified;
    };
    std::map<std::string, PendingRead> reads_;
};

} // namespace platform
