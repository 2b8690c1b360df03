// The Bluetooth LE port over BlueZ on the system D-Bus (sdbus-c++). The bus is watched by the run loop, so
// every reply and signal is handled, and every callback delivered, on the main thread. Without a bus or
// an adapter the centrals report "unsupported" and nothing else happens.
#pragma once

#include "platform/ble/BleAdapter.h"
#include "platform/ble/linux/BluezObjects.h"
#include "platform/runloop/RunLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class BluezCentral;
class BluezPeripheral;

class BluezAdapter : public BleAdapter {
public:
    explicit BluezAdapter(RunLoop& loop);
    ~BluezAdapter() override;

    std::unique_ptr<BleCentral> createCentral(BleCentralDelegate& delegate) override;

    // --- for its centrals and peripherals ---
    BleState state() const;
    const BluezObjects& objects() const { return objects_; }
    // The first adapter object, empty when there is none.
    std::string adapterPath() const;
    // Discovery runs while at least one central scans.
    void setScanning(BluezCentral& central, bool scanning);
    std::shared_ptr<BluezPeripheral> peripheral(const std::string& devicePath);

    using Arguments = std::function<void(sdbus::MethodCall& call)>;
    using Reply = std::function<void(sdbus::MethodReply* reply, const BleError* error)>;
    // An asynchronous method call to org.bluez; the reply is handled on the run loop. A call BlueZ leaves
    // unanswered fails with a time-out error after 25 s of the run loop's time.
    void call(const std::string& path, const char* interface, const char* method, const Arguments& arguments,
              Reply reply);
    // Reads every object again, then runs `then`.
    void refresh(std::function<void()> then);
    void forget(BluezCentral* central);
    RunLoop& loop() { return loop_; }

private:
    void openBus();
    void closeBus(const std::string& why);
    // Handles every message the bus holds; the watch and every outgoing call end here.
    void drain();
    void scheduleDrain();
    void interfacesAdded(sdbus::Message& message);
    void interfacesRemoved(sdbus::Message& message);
    void propertiesChanged(sdbus::Message& message);
    // bluetoothd left the bus or came back: drop everything it said, or read it all again.
    void ownerChanged(sdbus::Message& message);
    struct PendingCall {
        Reply reply;
        sdbus::PendingAsyncCall call;
        TimerId timeout = 0;
    };
    // Hands the call's outcome to its reply once; later outcomes find it settled.
    static void settle(PendingCall& pending, sdbus::MethodReply* answer, const BleError& error);
    void announceState();
    sdbus::IProxy& proxy(const std::string& path);

    RunLoop& loop_;
    std::unique_ptr<sdbus::IConnection> connection_;
    WatchId watch_ = 0;
    std::vector<sdbus::Slot> matches_;
    std::map<std::string, std::unique_ptr<sdbus::IProxy>> proxies_;
    BluezObjects objects_;
    // The objects were read at least once.
    bool loaded_ = false;
    BleState lastState_ = BleState::unknown;
    std::map<std::string, std::shared_ptr<BluezPeripheral>> peripherals_;
    std::vector<BluezCentral*> centrals_;
    std::vector<BluezCentral*> scanners_;
    bool drainPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
