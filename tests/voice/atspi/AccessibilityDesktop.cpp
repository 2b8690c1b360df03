#include "voice/atspi/AccessibilityDesktop.h"

#include "support/spawnProgram.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sdbus-c++/sdbus-c++.h>
#include <thread>
#include <unistd.h>

namespace voicetest {

namespace {

// Where Debian and others put the two AT-SPI daemons; they are not on PATH.
std::string daemonProgram(const std::string& name) {
    for (const char* folder : {"/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2"}) {
        const std::string path = std::string(folder) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

constexpr const char* kBusService = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";

} // namespace

AccessibilityDesktop::AccessibilityDesktop()
    : launcherProgram_(daemonProgram("at-spi-bus-launcher")),
      registryProgram_(daemonProgram("at-spi2-registryd")) {
    if (platform::XvfbServer::program().empty()) missing_ = "no Xvfb program on PATH";
    if (launcherProgram_.empty() || registryProgram_.empty()) missing_ = "at-spi2-core is not installed";
    if (!missing_.empty()) return;
    std::string pattern = std::filesystem::temp_directory_path().string() + "/test-a11y-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        error_ = "no scratch folder";
        return;
    }
    folder_ = pattern;
    x_ = std::make_unique<platform::XvfbServer>();
    if (!x_->running()) {
        error_ = x_->error();
        return;
    }
    bus_ = std::make_unique<test::PrivateBus>();
    if (!bus_->error().empty()) {
        error_ = bus_->error();
        return;
    }
    sessionBus_ = std::make_unique<test::SessionBusOverride>(bus_->address());
    // The launcher keeps its bus socket in the runtime folder and would write the accessibility switch into
    // the user's settings: both stay in the test's own places.
    const std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + folder_, "GSETTINGS_BACKEND=memory"};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    launcher_ = test::spawnProgram({launcherProgram_}, environment, &quiet);
    if (launcher_ <= 0 || !waitUntil([&] { return !accessibilityBusAddress().empty(); })) {
        error_ = "the accessibility bus launcher did not start";
    } else if (!setEnabled(true)) {
        error_ = "the launcher did not switch accessibility on";
    } else {
        registry_ = test::spawnProgram({registryProgram_}, environment, &quiet);
        if (registry_ <= 0 || !waitUntil([&] { return registryRuns(); }))
            error_ = "the accessibility registry did not start";
    }
    posix_spawn_file_actions_destroy(&quiet);
}

AccessibilityDesktop::~AccessibilityDesktop() {
    test::stopProgram(registry_);
    // The launcher takes its accessibility bus daemon down with it.
    test::stopProgram(launcher_);
    sessionBus_.reset();
    bus_.reset();
    x_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool AccessibilityDesktop::setEnabled(bool enabled) {
    try {
        auto connection = sdbus::createSessionBusConnectionWithAddress(bus_->address());
        auto proxy = sdbus::createProxy(*connection, kBusService, kBusPath);
        proxy->setProperty("IsEnabled").onInterface("org.a11y.Status").toValue(enabled);
        return proxy->getProperty("IsEnabled").onInterface("org.a11y.Status").get<bool>() == enabled;
    } catch (const sdbus::Error&) {
        return false;
    }
}

std::string AccessibilityDesktop::accessibilityBusAddress() const {
    try {
        auto connection = sdbus::createSessionBusConnectionWithAddress(bus_->address());
        auto proxy = sdbus::createProxy(*connection, kBusService, kBusPath);
        std::string address;
        proxy->callMethod("GetAddress").onInterface(kBusService).storeResultsTo(address);
        return address;
    } catch (const sdbus::Error&) {
        return {};
    }
}

bool AccessibilityDesktop::registryRuns() const {
    try {
        auto connection = sdbus::createSessionBusConnectionWithAddress(accessibilityBusAddress());
        auto proxy = sdbus::createProxy(*connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
        bool owned = false;
        proxy->callMethod("NameHasOwner")
            .onInterface("org.freedesktop.DBus")
            .withArguments(std::string("org.a11y.atspi.Registry"))
            .storeResultsTo(owned);
        return owned;
    } catch (const sdbus::Error&) {
        return false;
    }
}

pid_t AccessibilityDesktop::openTextWindow(const std::string& path, const std::string& text, int caret,
                                           bool password) {
    std::vector<std::string> args{SORVANE_TEXT_WINDOW, path, text, std::to_string(caret)};
    if (password) args.emplace_back("password");
    return test::spawnProgram(
        args, {"QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "XDG_RUNTIME_DIR=" + folder_},
        nullptr);
}

bool AccessibilityDesktop::waitUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace voicetest
