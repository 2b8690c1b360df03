/*
 * Starts a private bus, makes it the process's system bus and runs the bluez5 mock on it. The
 * helpers talk to the mock over one connection, through proxies that are made on first use and
 * kept by object path. That connection is opened after the system bus is redirected and closed
 * before the mock is stopped. freeze(), restart() and dropBus() act on the mock's process or the
 * bus to play a service that hangs, restarts or disappears.
 */
#include "support/MockBluez.h"

#include "support/DbusMockProcess.h"
#include "support/spawnProgram.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace bluezmock {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kMockInterface = "org.freedesktop.DBus.Mock";

} // namespace

bool MockBluez::available() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Tries the import in a Python process of its own, with its output thrown away, and judges by
    // the exit status.
    const pid_t pid = test::spawnProgram({kPython, "-c", "import dbusmock"}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

MockBluez::MockBluez() {
    // Without a bus there is no connection either, so the helpers may only be used when error() is
    // empty.
    if (!bus_.error().empty()) {
        error_ = bus_.error();
        return;
    }
    // Must come before startMock(), which opens a system bus connection and would otherwise reach
    // the machine's own bus.
    systemBus_.emplace(bus_.address());
    startMock();
}

MockBluez::~MockBluez() {
    // The proxies work through the connection, so they go before it.
    proxies_.clear();
    connection_.reset();
    test::stopProgram(mockPid_);
}

bool MockBluez::startMock() {
    connection_ = sdbus::createSystemBusConnection();
    mockPid_ = test::startDbusMock(bus_.address(), "bluez5", "org.bluez", *connection_, error_);
    return error_.empty();
}

// The reference holds until restart() or dropBus() clears the proxies.
sdbus::IProxy& MockBluez::proxy(const std::string& path) {
    // A new path gets an empty slot here, filled by the next line; later calls find the proxy made
    // before.
    auto& slot = proxies_[path];
    if (!slot) slot = sdbus::createProxy(*connection_, "org.bluez", path);
    return *slot;
}

std::string MockBluez::addAdapter(const std::string& name) {
    std::string path;
    // The mock answers with the object path it gave the adapter, which addDevice() and update()
    // then work with.
    proxy("/")
        .callMethod("AddAdapter")
        .onInterface("org.bluez.Mock")
        .withArguments(name, "Test computer")
        .storeResultsTo(path);
    return path;
}

std::string MockBluez::addDevice(const std::string& adapter, const std::string& address,
                                 const std::string& name) {
    std::string path;
    proxy("/")
        .callMethod("AddDevice")
        .onInterface("org.bluez.Mock")
        .withArguments(adapter, address, name)
        .storeResultsTo(path);
    return path;
}

void MockBluez::addObject(
    const std::string& path, const std::string& interface, const Properties& properties,
    const std::vector<sdbus::Struct<std::string, std::string, std::string, std::string>>& methods) {
    proxy("/")
        .callMethod("AddObject")
        .onInterface(kMockInterface)
        .withArguments(path, interface, properties, methods);
    // BlueZ announces new objects; the mock leaves that to whoever adds them.
    std::map<std::string, Properties> interfaces{{interface, properties}};
    // The signature stands for an object path and a map from interface name to properties, and the
    // two variants below match it in that order.
    proxy("/")
        .callMethod("EmitSignal")
        .onInterface(kMockInterface)
        .withArguments(
            "org.freedesktop.DBus.ObjectManager", "InterfacesAdded", "oa{sa{sv}}",
            std::vector<sdbus::Variant>{sdbus::Variant(sdbus::ObjectPath(path)), sdbus::Variant(interfaces)});
}

void MockBluez::update(const std::string& path, const std::string& interface, const Properties& properties) {
    proxy(path)
        .callMethod("UpdateProperties")
        .onInterface(kMockInterface)
        .withArguments(interface, properties);
}

std::vector<std::vector<sdbus::Variant>> MockBluez::calls(const std::string& path,
                                                          const std::string& method) {
    return test::mockCalls(proxy(path), method);
}

void MockBluez::callWithBytes(const std::string& path, const std::string& interface,
                              const std::string& method, const std::vector<std::uint8_t>& bytes) {
    // No result is asked for, so the call is sent when this chain of temporaries ends, and an
    // error reply is thrown from there.
    proxy(path).callMethod(method).onInterface(interface).withArguments(bytes);
}

// The stopped process keeps its connection and its name on the bus, so callers wait for an answer
// instead of being told that the service is gone.
void MockBluez::freeze() {
    ::kill(mockPid_, SIGSTOP);
}

void MockBluez::thaw() {
    ::kill(mockPid_, SIGCONT);
}

bool MockBluez::restart() {
    // The old proxies belong to the old connection, so both go before startMock() opens a new one.
    proxies_.clear();
    connection_.reset();
    test::stopProgram(mockPid_);
    mockPid_ = -1;
    return startMock();
}

void MockBluez::dropBus() {
    proxies_.clear();
    connection_.reset();
    test::stopProgram(mockPid_);
    // Forgets the process that has ended, so the destructor does not act on its number again.
    mockPid_ = -1;
    bus_.stop();
}

void MockBluez::injectDevice(const std::string& path, const std::string& address, const std::string& name) {
    // A connection of its own has its own unique bus name, so the signal's sender is not the owner
    // of org.bluez.
    auto intruder = sdbus::createSystemBusConnection();
    auto root = sdbus::createObject(*intruder, "/");
    std::map<std::string, Properties> interfaces{{"org.bluez.Device1",
                                                  {{"Address", sdbus::Variant(address)},
                                                   {"Name", sdbus::Variant(name)},
                                                   {"RSSI", sdbus::Variant(std::int16_t{-40})}}}};
    auto signal = root->createSignal("org.freedesktop.DBus.ObjectManager", "InterfacesAdded");
    signal << sdbus::ObjectPath(path) << interfaces;
    root->emitSignal(signal);
    // Closing the connection flushes the signal out.
}

} // namespace bluezmock
