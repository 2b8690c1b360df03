// BlueZ as python-dbusmock's bluez5 template plays it, on a private bus of its own: the test's process
// sees that bus as its system bus while the mock lives. The helpers add an adapter, LE devices and GATT
// objects, change their properties and read back the calls the app made.
#pragma once

#include "support/PrivateBus.h"
#include "support/SystemBusOverride.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sdbus-c++/sdbus-c++.h>
#include <string>
#include <vector>

namespace bluezmock {

using Properties = std::map<std::string, sdbus::Variant>;

class MockBluez {
public:
    MockBluez();
    ~MockBluez();
    MockBluez(const MockBluez&) = delete;
    MockBluez& operator=(const MockBluez&) = delete;

    // Empty when the mock runs; else why not (python3-dbusmock missing, no dbus-daemon, ...).
    const std::string& error() const { return error_; }
    // Whether python3-dbusmock can be imported at all.
    static bool available();

    std::string addAdapter(const std::string& name);
    std::string addDevice(const std::string& adapter, const std::string& address, const std::string& name);
    // A GATT object under `path` with the interface's properties and methods given as (name, in, out, code).
    void
    addObject(const std::string& path, const std::string& interface, const Properties& properties,
              const std::vector<sdbus::Struct<std::string, std::string, std::string, std::string>>& methods);
    // Sets properties and emits PropertiesChanged, as BlueZ does.
    void update(const std::string& path, const std::string& interface, const Properties& properties);
    // The argument lists of every call of `method` on the object, oldest first.
    std::vector<std::vector<sdbus::Variant>> calls(const std::string& path, const std::string& method);

    // Calls a method of the mock's own making that takes one byte array.
    void callWithBytes(const std::string& path, const std::string& interface, const std::string& method,
                       const std::vector<std::uint8_t>& bytes);
    // BlueZ stops answering (its process is stopped) and takes up again.
    void freeze();
    void thaw();
    // bluetoothd restarts: the mock leaves the bus and a fresh one, with no objects, claims org.bluez.
    bool restart();
    // The private bus goes away under everyone on it.
    void dropBus();
    // Another local process, not BlueZ, announces a device under BlueZ's paths.
    void injectDevice(const std::string& path, const std::string& address, const std::string& name);

private:
    bool startMock();
    sdbus::IProxy& proxy(const std::string& path);

    test::PrivateBus bus_;
    std::string error_;
    pid_t mockPid_ = -1;
    std::optional<test::SystemBusOverride> systemBus_;
    std::unique_ptr<sdbus::IConnection> connection_;
    std::map<std::string, std::unique_ptr<sdbus::IProxy>> proxies_;
};

} // namespace bluezmock
