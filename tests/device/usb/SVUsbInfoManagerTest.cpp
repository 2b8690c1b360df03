/*
 * Drives a simulated receiver through plugging and unplugging and checks which boot-up notices the
 * hidapi path posts, and when. WatchBed records the notices in the order they come, and the tests
 * move the loop's clock by hand, so the delay of an arrival is crossed exactly and not slept
 * through. An arrival is held back for a second before it is announced, and a removal in that time
 * cancels it, so several tests turn on what happens inside that second.
 */
#include "device/usb/SVUsbInfoManager.h"

#include "ReceiverTestBed.h"
#include "device/usb/UsbHotplugWatch.h"

#include <gtest/gtest.h>

namespace {

using receivertest::TestBed;

struct Notice {
    std::string name;
    std::int64_t vid, pid;
    bool operator==(const Notice&) const = default;
};

// The receiver link switched to the hidapi path, with the watcher's notices recorded.
struct WatchBed : TestBed {
    std::vector<Notice> notices;
    platform::ObserverBag watching;

    WatchBed() {
        // Observed before start(), so a notice posted while the link starts would be recorded too.
        for (const char* name : {devicenote::kBootUpUSBInsert, devicenote::kBootUpUSBRemove})
            watching.add(
                context.notificationCenter().addObserver(name, [this](const platform::Notification& n) {
                    notices.push_back({n.name, n.properties.at("idVendor"), n.properties.at("idProduct")});
                }));
        link().setHaveUseHandle(true);
        start();
    }
    devicesim::SimulatedReceiver& plugOne(std::uint16_t vid, std::uint16_t pid) {
        // The serial number is the same for each device, so two plugged at once differ only in
        // their ids.
        return plug({vid, pid, 0x100, "SER-1", {{0xFF91, 1}, {0x0001, 2}}});
    }
};

TEST(SVUsbInfoManager, TheSwitchReplacesTheHidMonitorByTheWatcher) {
    WatchBed bed;
    EXPECT_FALSE(bed.link().hasManager());
    EXPECT_EQ(bed.simulator.hid().liveMonitors(), 11);
    auto& receiver = bed.plugOne(0x25BA, 0x24AB);
    EXPECT_TRUE(bed.notices.empty());
    bed.context.loop.advance(1.0);
    EXPECT_EQ(bed.notices, (std::vector<Notice>{{"kBootUpUSBInsertNotification", 0x25BA, 0x24AB}}));
    auto& manager = SVUsbInfoManager::sharedInstance();
    EXPECT_EQ(manager.currentVid(), 0x25BA);
    EXPECT_EQ(manager.currentPid(), 0x24AB);
    EXPECT_FALSE(bed.user().usbConnect()) << "nothing opens the receiver";
    receiver.unplug();
    bed.settle();
    bed.context.loop.advance(1.0);
    EXPECT_EQ(bed.notices.back(), (Notice{"kBootUpUSBRemoveNotification", 0x25BA, 0x24AB}));
    EXPECT_EQ(UsbHotplugWatch::sharedInstance().watchedDevices(), 0u);
}

TEST(SVUsbInfoManager, ADeviceGoneWithinTheSecondIsOnlyAnnouncedGone) {
    WatchBed bed;
    auto& receiver = bed.plugOne(0x13CA, 0x12AC);
    // Half of the delay: the arrival is still pending when the removal comes, and the 2 s after it
    // would bring out an insert notice that was not cancelled.
    bed.context.loop.advance(0.5);
    receiver.unplug();
    bed.settle();
    bed.context.loop.advance(2.0);
    EXPECT_EQ(bed.notices, (std::vector<Notice>{{"kBootUpUSBRemoveNotification", 0x13CA, 0x12AC}}));
}

TEST(SVUsbInfoManager, AnyRemovalWithinTheSecondSuppressesAPendingArrival) {
    WatchBed bed;
    auto& first = bed.plugOne(0x25BA, 0x24AB);
    bed.context.loop.advance(2.0);
    bed.plugOne(0x27BA, 0x26AB);
    // The first device leaves, yet it is the second one's pending arrival that is dropped: 0x27BA
    // never appears in the list although it stays plugged in.
    first.unplug();
    bed.settle();
    bed.context.loop.advance(2.0);
    EXPECT_EQ(bed.notices, (std::vector<Notice>{{"kBootUpUSBInsertNotification", 0x25BA, 0x24AB},
                                                {"kBootUpUSBRemoveNotification", 0x25BA, 0x24AB}}));
}

TEST(SVUsbInfoManager, UnwatchedDevicesAreNotAnnounced) {
    WatchBed bed;
    bed.plugOne(0x1234, 0x5678);
    bed.context.loop.advance(2.0);
    EXPECT_TRUE(bed.notices.empty());
}

TEST(SVUsbInfoManager, TheLinkWritesNothingWhileSwitched) {
    WatchBed bed;
    const std::uint8_t frame[] = {0x0D, 0x11, 0x01};
    EXPECT_EQ(bed.link().sendData(frame), platform::hid_result::noDevice);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(receivertest::count(bed.logLines, "unable to open device"), 1u);
}

} // namespace
