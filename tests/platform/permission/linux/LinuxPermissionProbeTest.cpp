// The permission probe against real facilities: a private Xvfb (which has XTest and XInput2 and is no
// XWayland) and a udev rules folder of the test's own.
#include "platform/permission/linux/LinuxPermissionProbe.h"

#include "support/XvfbFixture.h"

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

TEST(LinuxPermissionProbeFolders, UdevsOwnFoldersAreSearched) {
    const auto folders = LinuxPermissionProbe::udevRuleFolders();
    for (const char* folder : {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << folder;
}

} // namespace
