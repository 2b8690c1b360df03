/*
 * Pins the exact bytes of the outgoing commands and the way each one travels. Ordinary commands go
 * to the write characteristic with response, firmware commands to their own characteristic without
 * response, and pointer commands past the link to the shared HIDDevice. Commands given before the
 * link is ready are dropped, which is why the tests connect first unless that is what they check.
 */
#include "BleTestBed.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using bletest::TestBed;

struct FrameCase {
    // Also becomes the test's name through the generator below, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(SVBLEMouseCommandManager&)> send;
    const char* frame;
};

class CommandFrameTest : public testing::TestWithParam<FrameCase> {};

// Comparing the whole list also proves that a builder sends one frame and nothing besides.
TEST_P(CommandFrameTest, WritesExactlyItsFrameWithResponse) {
    TestBed bed;
    auto& mouse = bed.connect();
    GetParam().send(bed.commands());
    EXPECT_EQ(bed.received(mouse), std::vector<std::string>{GetParam().frame});
    EXPECT_EQ(mouse.peripheral().written().back().type, platform::BleWriteType::withResponse);
}

using M = SVBLEMouseCommandManager;
// A frame is 4D, its total length, the command, the payload and 4C, so one without payload has
// length 04. Values are cut to their low 8 bits: 259 is 0x103 and goes out as 03, 0x1FF as FF. The
// burner frame carries its two 16-bit ids low byte first, 0x31AB as AB 31, and then four single
// bytes, 56 being 38; with its 12 bytes the length is 0C.
INSTANTIATE_TEST_SUITE_P(
    Builders, CommandFrameTest,
    testing::Values(
        FrameCase{"GetMouseInfo", [](M& m) { m.sendGetMouseInfoData(); }, "4D 04 61 4C"},
        FrameCase{"OpenMic", [](M& m) { m.sendOpenMicData(); }, "4D 04 62 4C"},
        FrameCase{"CloseMic", [](M& m) { m.sendCloseMicData(); }, "4D 04 63 4C"},
        FrameCase{"OpenLed", [](M& m) { m.sendOpenLedData(); }, "4D 04 64 4C"},
        FrameCase{"CloseLed", [](M& m) { m.sendCloseLedData(); }, "4D 04 65 4C"},
        FrameCase{"OpenPopUp", [](M& m) { m.sendOpenPopUpWebSiteData(); }, "4D 04 66 4C"},
        FrameCase{"ClosePopUp", [](M& m) { m.sendClosePopUpWebSiteData(); }, "4D 04 67 4C"},
        FrameCase{"Dpi", [](M& m) { m.sendSetDpiData(3); }, "4D 05 68 03 4C"},
        FrameCase{"DpiLow8Bits", [](M& m) { m.sendSetDpiData(259); }, "4D 05 68 03 4C"},
        FrameCase{"Acknowledge", [](M& m) { m.sendGetReceiveData(); }, "4D 04 10 4C"},
        FrameCase{"CommandV", [](M& m) { m.sendKeyCommandDataKeyCode1(8, 25); }, "4D 06 20 08 19 4C"},
        FrameCase{"Burner", [](M& m) { m.sendSetBurnerInfoPID(0x31AB, 0x3151, 1, 2, 56, 4); },
                  "4D 0C 21 AB 31 51 31 01 02 38 04 4C"},
        FrameCase{"OpenLogo", [](M& m) { m.sendOpenRGBLogoLEDData(); }, "4D 04 81 4C"},
        FrameCase{"CloseLogo", [](M& m) { m.sendCloseRGBLogoLEDData(); }, "4D 04 82 4C"},
        FrameCase{"GetMode", [](M& m) { m.sendGetLightingEffectsModeData(); }, "4D 04 83 4C"},
        FrameCase{"SetMode", [](M& m) { m.sendSetLightingEffectsModeData(2); }, "4D 05 84 02 4C"},
        FrameCase{"GetBrightness", [](M& m) { m.sendGetLightingEffectsBrightnessData(); }, "4D 04 85 4C"},
        FrameCase{"SetBrightness", [](M& m) { m.sendSetLightingEffectsBrightnessData(0x1FF); },
                  "4D 05 86 FF 4C"},
        FrameCase{"GetSpeed", [](M& m) { m.sendGetLightingEffectsSpeedData(); }, "4D 04 87 4C"},
        FrameCase{"SetSpeed", [](M& m) { m.sendSetLightingEffectsSpeedData(5); }, "4D 05 88 05 4C"},
        FrameCase{"GetColor", [](M& m) { m.sendGetLightingEffectsColorData(); }, "4D 04 89 4C"},
        FrameCase{"SetColor", [](M& m) { m.sendSetLightingEffectsColorData(7); }, "4D 05 8A 07 4C"},
        FrameCase{"GetHand", [](M& m) { m.sendGetMouseLeftOrRightHandBehavior(); }, "4D 04 8B 4C"},
        FrameCase{"SetHand", [](M& m) { m.sendSetMouseLeftOrRightHandBehaviorData(1); }, "4D 05 8C 01 4C"}),
    [](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(SVBLEMouseCommandFrames, FirmwareFramesGoWithoutResponseToTheFirmwareCharacteristic) {
    TestBed bed;
    auto& mouse = bed.connect();
    // The start goes out only with a firmware file to send.
    const std::string path = bed.context.paths().temporary() + "/mouse.bin";
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before sendStartOTAData needs it.
    std::ofstream(path, std::ios::binary) << "HEADER-12345"
                                          << "01\r\n";
    // The product code is the suffix of the settings key, so "56" here and kOTAFilePathKey_56
    // below must agree, or no file is found and the start frame is missing.
    bed.user().setProductCode(std::string("56"));
    bed.context.userDefaults().setObjectAndSynchronize("kOTAFilePathKey_56", path);
    bed.commands().sendStartOTAData();
    bed.commands().sendCancelOTAData();
    EXPECT_EQ(bletest::hexAll(mouse.firmwareFrames()),
              (std::vector<std::string>{"4D 04 70 4C", "4D 04 74 4C"}));
    EXPECT_EQ(mouse.peripheral().written().back().type, platform::BleWriteType::withoutResponse);
    // The firmware frames are recorded apart from the ordinary ones, so an empty list here shows
    // that none took the wrong characteristic.
    EXPECT_TRUE(bed.received(mouse).empty());
}

// Covers two moments: before a scan, when no peripheral is held, and during the connection, when
// one is held but has no characteristics yet. The second shows that a held peripheral is not
// enough to write.
TEST(SVBLEMouseCommandFrames, ABuilderBeforeTheLinkIsReadySendsNothing) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse();
    bed.commands().sendGetMouseInfoData();
    bed.commands().sendStartOTAData();
    EXPECT_TRUE(mouse.peripheral().written().empty());

    // Nor while the mouse is found and being connected, its characteristics not yet matched.
    mouse.peripheral().setConnectOutcome(platform::FakeBlePeripheral::ConnectOutcome::neverAnswers);
    bed.link().startScan();
    bed.settle();
    ASSERT_EQ(bed.link().stateNOW(), 4);
    ASSERT_EQ(bed.link().discoveredPeripheral(), mouse.peripheralRef());
    bed.commands().sendGetMouseInfoData();
    bed.commands().sendStartOTAData();
    EXPECT_TRUE(mouse.peripheral().written().empty());
}

// The pointer frames are receiver reports; over Bluetooth LE they reach no mouse.
class RecordingReports : public HIDDevice {
public:
    // Keeps the frame as hex text, copying the bytes because a span does not own them. The
    // completion is not called.
    void hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion) override {
        reports.push_back(bletest::hex({frame.begin(), frame.end()}));
    }
    std::vector<std::string> reports;
};

TEST(SVBLEMouseCommandFrames, PointerFramesGoToTheReceiversReportWriter) {
    TestBed bed;
    // The recorder takes the place of the shared device before the first command; the context owns
    // it, and the reference stays usable through the test.
    auto& reports = bed.context.setShared<HIDDevice>(std::make_unique<RecordingReports>());
    auto& mouse = bed.connect();
    bed.commands().sendLaserPenDpiData(2);
    bed.commands().sendLaserPenShakeEffectData(0.25);
    bed.commands().sendLaserPenShakeEffectData(1.5);
    bed.commands().sendLaserPenModeData(3);
    bed.commands().sendLaserPenEnterMouseStatusData();
    bed.commands().sendLaserPenQuitMouseStatusData();
    // The usual frame follows a 0D A5 prefix that its length byte does not count: 05 covers 4D to
    // 4C. The shake duration is sent in tenths of a second with the rest dropped, so 0.25 gives
    // 2.5 and goes out as 02, and 1.5 gives 15, which is 0F.
    EXPECT_EQ(reports.reports, (std::vector<std::string>{"0D A5 4D 05 A8 02 4C", "0D A5 4D 06 A9 02 00 4C",
                                                         "0D A5 4D 06 A9 0F 00 4C", "0D A5 4D 05 AA 03 4C",
                                                         "0D A5 4D 04 AB 4C", "0D A5 4D 04 AC 4C"}));
    EXPECT_TRUE(bed.received(mouse).empty());
}

// Converting NaN, an infinity or a number beyond the integer's range is undefined in C++, so the
// duration must be checked before the conversion. Such a value counts as 0, and the frame is still
// sent, once for each of the five inputs.
TEST(SVBLEMouseCommandFrames, AShakeDurationNoIntegerHoldsCountsAsNone) {
    TestBed bed;
    auto& reports = bed.context.setShared<HIDDevice>(std::make_unique<RecordingReports>());
    bed.connect();
    for (const double seconds : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300})
        bed.commands().sendLaserPenShakeEffectData(seconds);
    EXPECT_EQ(reports.reports, std::vector<std::string>(5, "0D A5 4D 06 A9 00 00 4C"));
}

} // namespace
