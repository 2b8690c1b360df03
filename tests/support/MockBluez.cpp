#include "support/MockBluez.h"

#include "support/findProgram.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bluezmock {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kMockInterface = "org.freedesktop.DBus.Mock";

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
            posix_spawn_file_actions_t* actions) {
    std::vector<std::string> arguments = args;
    std::vector<char*> argv;
    for (auto& arg : arguments)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace

bool MockBluez::available() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t pid = spawn({kPython, "-c", "import dbusmock"}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

MockBluez::MockBluez() {
    if (!startBus()) return;
    if (const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) {
        hadSystemBus_ = true;
        previousSystemBus_ = previous;
    }
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
    startMock();
}

MockBluez::~MockBluez() {
    proxies_.clear();
    connection_.reset();
    stop(mockPid_);
    stop(busPid_);
    if (address_.empty()) return;
    if (hadSystemBus_)
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previousSystemBus_.c_str(), 1);
    else
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

bool MockBluez::startBus() {
    const std::string daemon = test::findProgram("dbus-daemon");
    if (daemon.empty()) {
        error_ = "dbus-daemon is not installed";
        return false;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    // It complains about the file limit it may not raise in a container; nothing the test needs.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    busPid_ = spawn({daemon, "--session", "--nofork", "--nopidfile", "--print-address=1"}, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The daemon writes its address once it listens.
    pollfd readable{pipeFds[0], POLLIN, 0};
    while (busPid_ > 0 && ::poll(&readable, 1, 10'000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        address_ += c;
    }
    ::close(pipeFds[0]);
    if (address_.empty()) error_ = "the private bus did not start";
    return error_.empty();
}

bool MockBluez::startMock() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    mockPid_ = spawn({kPython, "-m", "dbusmock", "--template", "bluez5"},
                     {"DBUS_SYSTEM_BUS_ADDRESS=" + address_}, &actions);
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
    stop(mockPid_);
    mockPid_ = -1;
    return startMock();
}

void MockBluez::dropBus() {
    proxies_.clear();
    connection_.reset();
    stop(mockPid_);
    mockPid_ = -1;
    stop(busPid_);
    busPid_ = -1;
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
