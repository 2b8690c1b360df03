// A scripted Bluetooth LE peripheral for tests: its services and characteristics are given up front, it
// records every write and answers discoveries, reads and notifications on the run loop as a real one does.
#pragma once

#include "platform/ble/BlePeripheral.h"
#include "platform/runloop/RunLoop.h"

#include <functional>
#include <map>
#include <memory>

namespace platform {

struct FakeGattService {
    std::string uuid;
    std::vector<std::string> characteristics;
};

class FakeBlePeripheral : public BlePeripheral, public std::enable_shared_from_this<FakeBlePeripheral> {
public:
    struct Write {
        std::string characteristic;
        std::vector<std::uint8_t> bytes;
        BleWriteType type;
    };
    // How a connection attempt to this peripheral ends.
    enum class ConnectOutcome { connects, fails, neverAnswers };

    FakeBlePeripheral(RunLoop& loop, std::string identifier, std::optional<std::string> name,
                      std::vector<FakeGattService> services);

    std::string identifier() const override { return identifier_; }
    std::optional<std::string> name() const override { return name_; }
    BlePeripheralState state() const override { return state_; }
    void setDelegate(BlePeripheralDelegate* delegate) override { delegate_ = delegate; }
    void discoverServices() override;
    void discoverCharacteristics(const BleServiceRef& service) override;
    std::vector<BleServiceRef> services() const override { return discovered_; }
    void setNotifyValue(bool enabled, const BleCharacteristicRef& characteristic) override;
    void readValue(const BleCharacteristicRef& characteristic) override;
    void writeValue(std::span<const std::uint8_t> value, const BleCharacteristicRef& characteristic,
                    BleWriteType type) override;
    std::size_t maximumWriteValueLength(BleWriteType type) const override;

    // --- the script ---
    const BleAdvertisement& advertisement() const { return advertisement_; }
    void setAdvertisement(BleAdvertisement advertisement) { advertisement_ = std::move(advertisement); }
    // Connected to the computer already (by the system or another program), as a retrieve lists it.
    bool isConnectedToSystem() const { return connectedToSystem_; }
    void setConnectedToSystem(bool value) { connectedToSystem_ = value; }
    ConnectOutcome connectOutcome() const { return connectOutcome_; }
    void setConnectOutcome(ConnectOutcome outcome) { connectOutcome_ = outcome; }
    void setMaximumWriteValueLength(BleWriteType type, std::size_t length);
    // The value a read answers with.
    void setValue(const std::string& characteristic, std::vector<std::uint8_t> value);
    // Sends a notification; it arrives if the characteristic's notifications are on when the loop runs it.
    void notify(const std::string& characteristic, std::vector<std::uint8_t> value);
    bool isNotifying(const std::string& characteristic) const;

    const std::vector<Write>& written() const { return written_; }
    // Hears every write after it was recorded; a simulated device answers from here.
    void setWriteObserver(std::function<void(const Write&)> observer) {
        writeObserver_ = std::move(observer);
    }

    // Used by the fake central.
    void setState(BlePeripheralState state) { state_ = state; }

private:
    // Runs fn on the loop with the delegate of that moment, unless this peripheral is gone by then.
    void deliver(std::function<void(BlePeripheralDelegate&, BlePeripheral&)> fn);
    BleCharacteristicRef characteristic(const std::string& uuid) const;

    RunLoop& loop_;
    std::string identifier_;
    std::optional<std::string> name_;
    std::vector<FakeGattService> script_;
    BlePeripheralState state_ = BlePeripheralState::disconnected;
    BlePeripheralDelegate* delegate_ = nullptr;
    BleAdvertisement advertisement_;
    bool connectedToSystem_ = false;
    ConnectOutcome connectOutcome_ = ConnectOutcome::connects;
    std::size_t maxWithResponse_ = 512;
    std::size_t maxWithoutResponse_ = 244;
    std::vector<BleServiceRef> discovered_;
    std::map<std::string, BleCharacteristicRef> characteristics_;
    std::map<std::string, std::vector<std::uint8_t>> values_;
    std::map<std::string, bool> notifying_;
    std::vector<Write> written_;
    std::function<void(const Write&)> writeObserver_;
};

} // namespace platform
