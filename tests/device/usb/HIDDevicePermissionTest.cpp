// A receiver whose hidraw node the user may not open (no udev rule installed), opened by the real link
// through the hidraw backend as an unprivileged user.
#include "device/usb/HIDDevice.h"
#include "platform/hid/HIDManager.h"
#include "platform/hid/linux/HidrawInterface.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Offers one hidraw node of a known receiver, as the hidraw backend would after its listing.
class OneNodeManager : public platform::HIDManager {
public:
    OneNodeManager(platform::RunLoop& loop, std::string path) : loop_(loop), path_(std::move(path)) {}
    std::unique_ptr<platform::HIDMonitor> startMonitor(std::vector<platform::HIDMatch>,
                                                       InterfaceHandler matched, InterfaceHandler) override {
        auto node = std::make_shared<platform::HidrawInterface>(
            loop_, platform::HIDProperties{0xFF91, 1, 0x248A, 0x60AB, 0x100, "S", path_});
        loop_.post([matched, node] { matched(node); });
        return std::make_unique<platform::HIDMonitor>();
    }

private:
    platform::RunLoop& loop_;
    std::string path_;
};

TEST(HIDDevicePermission, ANodeTheUserMayNotOpenIsTriedOnceAndNamesTheUdevRule) {
    const auto path = std::filesystem::temp_directory_path() / "sorvane-forbidden-receiver";
    std::ofstream(path).put('x');
    std::filesystem::permissions(path, std::filesystem::perms::none);

    const auto verdict = testsupport::runUnprivileged([&] {
        platform::TestContext context;
        context.setService<platform::HIDManager>(
            std::make_unique<OneNodeManager>(context.loop, path.string()));
        platform::LogCapture log;
        HIDDevice::sharedManager().startMonitor();
        context.loop.runUntilIdle();
        for (const auto& line : log.lines)
            std::cerr << "log: " << line << "\n";
        return log.lines.size() == 2 && log.contains("接收器插入") &&
               log.contains("70-sorvane-receivers.rules");
    });
    std::filesystem::remove(path);
    EXPECT_EQ(verdict, "");
}

} // namespace
