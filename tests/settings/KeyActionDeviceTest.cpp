// A device key's presses from the receiver to the runner: the key frames of a simulated receiver go
// through the real link and the voice controller's key codes to the action the layout gives the key.
#include "KeyActionTestBed.h"
#include "device/usb/HIDDevice.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"

#include <gtest/gtest.h>

namespace {

using keyactiontest::Log;
using keyactiontest::TestBed;

TEST(DeviceKeyActions, TheVoiceKeysLongPressAndReleaseFramesRunHoldToTalkTyping) {
    TestBed bed;
    // The real facade: the open- and close-microphone commands go out to the receiver.
    bed.context.setShared<SVMouseCommandManager>(std::make_unique<SVMouseCommandManager>());
    devicesim::DeviceSimulator simulator;
    HIDDevice::sharedManager().startMonitor();
    auto& receiver = simulator.plugReceiver({0x248A, 0x67AC, 0x100, "SER-1", {{0xFF91, 1}}});
    bed.context.loop.advance(1.1);
    bed.setLayout({{"voice_key", "lk", "Action_VI"}});
    const std::size_t written = receiver.writtenReports().size();
    bed.log.clear(); // the open's reset of the voice controller

    // Codes 53 and 54: the voice key's long press and its release.
    receiver.sendInputReport(0, devicesim::DeviceFrames::telink(7, 0x37));
    bed.context.loop.advance(0.5);
    EXPECT_EQ(bed.log, (Log{"voice 33"}));
    EXPECT_EQ(bed.runner().lastPressType(), 33);
    receiver.sendInputReport(0, devicesim::DeviceFrames::telink(7, 0x38));
    bed.context.loop.advance(0.5);
    EXPECT_EQ(bed.log, (Log{"voice 33", "voice 34"}));
    EXPECT_EQ(bed.runner().lastPressType(), 0);
    EXPECT_EQ(bed.user().keyAction(), 2u);
    EXPECT_EQ(receiver.writtenReports().size(), written + 2) << "the microphone opened and closed";
}

} // namespace
