#include "support/MockBluez.h"

#include "support/spawnProgram.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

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
    const pid_t pid = test::spawnProgram({kPython, "-c", "import dbusmock"}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

MockBluez::MockBluez() {
    if (!bus_.error().empty()) {
        error_ = bus_.error();
        return;
    }
    if (const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) {
        hadSystemBus_ = true;
        previousSystemBus_ = previous;
    }
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.address().c_str(), 1);
    startMock();
}

MockBluez::~MockBluez() {
    proxies_.clear();
    connection_.reset();
    test::stopProgram(mockPid_);
    if (!bus_.error().empty()) return;
    if (hadSystemBus_)
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previousSystemBus_.c_str(), 1);
    else
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

bool MockBluez::startMock() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    mockPid_ = test::spawnProgram({kPython, "-m", "dbusmock", "--template", "bluez5"},
                                  {"DBUS_SYSTEM_BUS_ADDRESS=" + bus_.address()}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (mockPid_ <= 0) {
        error_ = "cannot start python3 -m dbusmock";
        return false;
    }
    connection_ = sdbus::createSystemBusConnection();
    auto bus = sdbus::createProxy(*connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    // The mock needs a moment to claim its name; it gets ten seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        bool owned = false;
        bus->callMethod("NameHasOwner")
            .onInterface("org.freedesktop.DBus")
            .withArguments("org.bluez")
            .storeResultsTo(owned);
        if (owned) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "the mock did not claim org.bluez";
    return false;
}

sdbus::IProxy& MockBluez::proxy(const std::string& path) {
    auto& slot = proxies_[path];
    if (!slot) slot = sdbus::createProxy(*connection_, "org.bluez", path);
    return *slot;
}

std::string MockBluez::addAdapter(const std::string& name) {
    std::string path;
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
    std::vector<sdbus::Struct<std::uint64_t, std::vector<sdbus::Variant>>> logged;
    proxy(path)
        .callMethod("GetMethodCalls")
        .onInterface(kMockInterface)
        .withArguments(method)
        .storeResultsTo(logged);
    std::vector<std::vector<sdbus::Variant>> out;
    for (const auto& call : logged)
        out.push_back(std::get<1>(call));
    return out;
}

void MockBluez::callWithBytes(const std::string& path, const std::string& interface,
                              const std::string& method, const std::vector<std::uint8_t>& bytes) {
    proxy(path).callMethod(method).onInterface(interface).withArguments(bytes);
}

void MockBluez::freeze() {
    ::kill(mockPid_, SIGSTOP);
}

void MockBluez::thaw() {
    ::kill(mockPid_, SIGCONT);
}

bool MockBluez::restart() {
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
    mockPid_ = -1;
    bus_.stop();
}

void MockBluez::injectDevice(const std::string& path, const std::string& address, const std::string& name) {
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
