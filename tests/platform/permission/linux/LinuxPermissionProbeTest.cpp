// The permission probe against real facilities: a private Xvfb (which has XTest and XInput2 and is no
// XWayland), a udev rules folder of the test's own, and a private session bus with or without a mock of
// the desktop's screenshot portal.
#include "platform/permission/linux/LinuxPermissionProbe.h"

#include "support/DbusMockProcess.h"
#include "support/PrivateBus.h"
#include "support/SystemBusOverride.h"
#include "support/XvfbFixture.h"
#include "support/spawnProgram.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::LinuxPermissionProbe;

// No receiver id matches any device, so only the rule can grant Input Monitoring.
const std::vector<platform::HIDMatch> kNoReceiver{{0xFFFF, 0xFFFE}};

class LinuxPermissionProbeTest : public platform::XvfbFixture {
protected:
    std::string rules() { return context.paths().temporary() + "/rules.d"; }
};

TEST_F(LinuxPermissionProbeTest, AnXServerWithTheExtensionsGrantsTypingAndTheScreen) {
    LinuxPermissionProbe probe(backend.get(), kNoReceiver, {rules()});
    EXPECT_TRUE(probe.isAccessibilityTrusted());
    EXPECT_TRUE(probe.isScreenRecordingGranted());
}

TEST_F(LinuxPermissionProbeTest, WithoutADisplayTypingIsMissing) {
    LinuxPermissionProbe probe(nullptr, kNoReceiver, {rules()});
    EXPECT_FALSE(probe.isAccessibilityTrusted());
}

TEST_F(LinuxPermissionProbeTest, TheInstalledRuleGrantsInputMonitoring) {
    LinuxPermissionProbe probe(backend.get(), kNoReceiver,
                               {context.paths().temporary() + "/elsewhere", rules()});
    EXPECT_FALSE(probe.isInputMonitoringGranted());
    fs::create_directories(rules());
    // A folder of that name is no rule.
    fs::create_directories(fs::path(rules()) / LinuxPermissionProbe::kRuleFile);
    EXPECT_FALSE(probe.isInputMonitoringGranted());
    fs::remove(fs::path(rules()) / LinuxPermissionProbe::kRuleFile);
    std::ofstream(fs::path(rules()) / LinuxPermissionProbe::kRuleFile) << "SUBSYSTEM==\"hidraw\"\n";
    EXPECT_TRUE(probe.isInputMonitoringGranted());
}

// Without a display the screen can be read only through the portal, which must offer screenshots.
TEST(LinuxPermissionProbePortal, WithoutADisplayTheScreenshotPortalDecides) {
    test::PrivateBus bus;
    ASSERT_TRUE(bus.error().empty()) << bus.error();
    test::SessionBusOverride session(bus.address());
    LinuxPermissionProbe probe(nullptr, kNoReceiver, {});
    EXPECT_FALSE(probe.isScreenRecordingGranted());

    constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
    constexpr const char* kScreenshot = "org.freedesktop.portal.Screenshot";
    auto connection = sdbus::createSessionBusConnection();
    std::string error;
    const pid_t mock =
        test::startDbusMockOf({kPortal, "/org/freedesktop/portal/desktop", kScreenshot},
                              "DBUS_SESSION_BUS_ADDRESS=" + bus.address(), kPortal, *connection, error);
    ASSERT_TRUE(error.empty()) << error;
    auto portal = sdbus::createProxy(*connection, kPortal, "/org/freedesktop/portal/desktop");
    // A portal that does not offer screenshots has no version of that interface.
    EXPECT_FALSE(probe.isScreenRecordingGranted());
    portal->callMethod("AddProperty")
        .onInterface("org.freedesktop.DBus.Mock")
        .withArguments(std::string(kScreenshot), std::string("version"), sdbus::Variant(std::uint32_t{2}));
    EXPECT_TRUE(probe.isScreenRecordingGranted());
    portal.reset();
    test::stopProgram(mock);
}

TEST(LinuxPermissionProbeFolders, UdevsOwnFoldersAreSearched) {
    const auto folders = LinuxPermissionProbe::udevRuleFolders();
    for (const char* folder : {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << folder;
}

} // namespace
