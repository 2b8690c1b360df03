// The voice key from the receiver to the recogniser: a simulated presentation receiver's voice-key frames
// go through the real link and the controller's key handling to the recognition's begin and end.
#include "VoiceKeyTestBed.h"
#include "device/usb/HIDDevice.h"
#include "pointer/SVLaserPenManager.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"

#include <gtest/gtest.h>

TEST(VoiceKeyFromTheDevice, TheReceiversVoiceKeyDownAndUpFramesBeginAndEndTheRecognition) {
    voicetest::VoiceKeyBed bed;
    devicesim::DeviceSimulator simulator;
    HIDDevice::sharedManager().startMonitor();
    auto& receiver = simulator.plugReceiver({0x3151, 0x22AB, 0x100, "SER-1", {{0xFF91, 1}}});
    bed.context.loop.advance(1.1);
    ASSERT_EQ(SVLaserPenManager::sharedInstance().vioceMode(), 1) << "the receiver starts in typing mode";

    receiver.sendInputReport(0, devicesim::DeviceFrames::fourD(0x9A, 0));
    bed.context.loop.advance(0.1);
    EXPECT_EQ(bed.client.begins, 1);
    EXPECT_EQ(bed.controller.pressType(), 33);
    EXPECT_TRUE(bed.controller.hadStart());
    EXPECT_TRUE(bed.popupShown());

    receiver.sendInputReport(0, devicesim::DeviceFrames::fourD(0x9A, 0));
    bed.context.loop.advance(0.1);
    EXPECT_EQ(bed.client.ends, 1);
    EXPECT_EQ(bed.client.begins, 1);
}
