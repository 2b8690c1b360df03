#include "platform/permission/linux/LinuxPermissionProbe.h"

#include "platform/foundation/Log.h"
#include "platform/hid/linux/LinuxHIDManager.h"
#include "platform/x11/X11Connection.h"

#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sdbus-c++/sdbus-c++.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kScreenshotInterface = "org.freedesktop.portal.Screenshot";
// The question runs on the main thread while the permission window is checked; a portal that is not
// there answers at once, one that starts on demand within this.
constexpr std::chrono::seconds kPortalTimeout{2};

} // namespace

std::vector<std::string> LinuxPermissionProbe::udevRuleFolders() {
    return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d", "/usr/lib/udev/rules.d",
            "/lib/udev/rules.d"};
}

LinuxPermissionProbe::LinuxPermissionProbe(X11Connection* x, std::vector<HIDMatch> receivers,
                                           std::vector<std::string> ruleFolders)
    : x_(x), receivers_(std::move(receivers)), ruleFolders_(std::move(ruleFolders)) {}

bool LinuxPermissionProbe::hasExtension(const char* name) const {
    int opcode = 0, event = 0, error = 0;
    return x_ && XQueryExtension(x_->display(), name, &opcode, &event, &error);
}

bool LinuxPermissionProbe::isAccessibilityTrusted() {
    if (!x_) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x_->display(), &event, &error, &major, &minor)) return false;
    int xiMajor = 2, xiMinor = 0;
    return hasExtension("XInputExtension") && XIQueryVersion(x_->display(), &xiMajor, &xiMinor) == Success;
}

bool LinuxPermissionProbe::isInputMonitoringGranted() {
    return ruleInstalled() || receiverNodeOpens();
}

bool LinuxPermissionProbe::ruleInstalled() const {
    std::error_code ignored;
    for (const auto& folder : ruleFolders_)
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / kRuleFile, ignored)) return true;
    return false;
}

bool LinuxPermissionProbe::receiverNodeOpens() const {
    for (const auto& node : LinuxHIDManager::enumerate(receivers_)) {
        const int fd = ::open(node.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        ::close(fd);
        return true;
    }
    return false;
}

bool LinuxPermissionProbe::isScreenRecordingGranted() {
    if (x_ && !hasExtension("XWAYLAND")) return true;
    return screenshotPortalAnswers();
}

bool LinuxPermissionProbe::screenshotPortalAnswers() {
    try {
        auto connection = sdbus::createSessionBusConnection();
        auto proxy = sdbus::createProxy(*connection, kPortalService, kPortalPath);
        auto call = proxy->createMethodCall("org.freedesktop.DBus.Properties", "Get");
        call << std::string(kScreenshotInterface) << std::string("version");
        proxy->callMethod(call, kPortalTimeout);
        return true;
    } catch (const sdbus::Error& error) {
        Log::write("no screenshot portal: " + error.getName() + ": " + error.getMessage());
        return false;
    }
}

} // namespace platform
