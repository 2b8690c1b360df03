/*
 * Feeds frames from a simulated mouse through the link into the command manager and checks what
 * comes out: frames written back, values in the device record, notifications, voice codes and
 * tips. A frame is acknowledged first and acted on afterwards, so the expected lists start with
 * the acknowledgement. What a key does depends on the key setting, on translation and on whether a
 * recognition runs, and the tests set these before sending. Reading the received frames also
 * empties the list, so a later check sees only newer ones.
 */
#include "BleTestBed.h"

#include <gtest/gtest.h>

namespace {

using bletest::Bytes;
using bletest::TestBed;
using devicesim::BleFamily;

constexpr const char* kAck = "4D 04 10 4C";
constexpr const char* kOpenMic = "4D 04 62 4C";
constexpr const char* kCloseMic = "4D 04 63 4C";

// A connected regular mouse whose frames go through the whole link.
struct FrameBed : TestBed {
    // The TestBed base is complete before this member is initialised, so connect() can run here
    // and a FrameBed is ready to use from its first line.
    devicesim::SimulatedBleMouse& mouse = connect();
    void send(std::uint8_t command, std::uint8_t status = 0, const Bytes& payload = {}) {
        mouse.sendFrame(command, status, payload);
        // Lets the frame, its acknowledgement and the resulting commands pass through the loop
        // before the caller checks anything.
        settle();
    }
};

struct KeyCase {
    std::uint8_t command;
    std::int64_t deviceCode;
};

class KeySettingOnTest : public testing::TestWithParam<KeyCase> {};

// With key setting on, the key is passed on as a code and nothing more: no microphone frame is
// written and no press type is left waiting.
TEST_P(KeySettingOnTest, OnlyReportsTheDeviceKeyCode) {
    FrameBed bed;
    bed.user().setIsSupportKeySetting(true);
    bed.send(GetParam().command);
    EXPECT_EQ(bed.voice.codes, std::vector<std::int64_t>{GetParam().deviceCode});
    EXPECT_EQ(bed.received(bed.mouse), std::vector<std::string>{kAck});
    EXPECT_EQ(bed.commands().pressType(), 0);
}

// The codes 51 to 66 are each used once but do not follow the order of the commands: 0x31 gives 57
// and 0x33 gives 51. An offset from the command cannot replace the table.
INSTANTIATE_TEST_SUITE_P(Keys, KeySettingOnTest,
                         testing::Values(KeyCase{0x31, 57}, KeyCase{0x32, 58}, KeyCase{0x33, 51},
                                         KeyCase{0x35, 55}, KeyCase{0x37, 53}, KeyCase{0x38, 54},
                                         KeyCase{0x40, 52}, KeyCase{0x41, 56}, KeyCase{0x42, 59},
                                         KeyCase{0x43, 60}, KeyCase{0x44, 61}, KeyCase{0x45, 62},
                                         KeyCase{0x46, 63}, KeyCase{0x47, 64}, KeyCase{0x48, 65},
                                         KeyCase{0x49, 66}));

struct KeyOffCase {
    std::uint8_t command;
    bool translate;
    // Whether a recognition is under way, which decides what the toggling keys do.
    bool running;
    const char* microphone; // the frame after the acknowledgement, or none
    std::int64_t pressType;
};

class KeySettingOffTest : public testing::TestWithParam<KeyOffCase> {};

// The press type is only stored at this point. No code reaches the voice side until a voice frame
// arrives, hence the empty list at the end.
TEST_P(KeySettingOffTest, DrivesTheMicrophoneAndWaitsForTheVoiceFrames) {
    FrameBed bed;
    bed.user().setIsSupportKeySetting(false);
    bed.voice.setIsTranslate(GetParam().translate);
    bed.voice.setHadStart(GetParam().running);
    bed.send(GetParam().command);
    std::vector<std::string> expected{kAck};
    if (GetParam().microphone) expected.push_back(GetParam().microphone);
    EXPECT_EQ(bed.received(bed.mouse), expected);
    EXPECT_EQ(bed.commands().pressType(), GetParam().pressType);
    EXPECT_TRUE(bed.voice.codes.empty());
}

// 0x31 opens with 35 and 0x32 closes with 36. 0x37 and 0x44 open, 0x38 and 0x45 close, with 33 and
// 34 for plain typing or 37 and 38 with translation on. 0x33 and 0x42 are toggles: they open when
// nothing runs and close otherwise, so 0x42 with translation gives 37 and then 38. 0x35 and 0x49
// do nothing beyond the acknowledgement.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySettingOffTest,
    testing::Values(KeyOffCase{0x31, false, false, kOpenMic, 35}, KeyOffCase{0x32, true, true, kCloseMic, 36},
                    KeyOffCase{0x37, false, false, kOpenMic, 33}, KeyOffCase{0x37, true, false, kOpenMic, 37},
                    KeyOffCase{0x44, true, false, kOpenMic, 37}, KeyOffCase{0x38, false, true, kCloseMic, 34},
                    KeyOffCase{0x45, true, true, kCloseMic, 38}, KeyOffCase{0x33, false, false, kOpenMic, 33},
                    KeyOffCase{0x33, false, true, kCloseMic, 34}, KeyOffCase{0x42, true, false, kOpenMic, 37},
                    KeyOffCase{0x42, true, true, kCloseMic, 38}, KeyOffCase{0x35, false, false, nullptr, 0},
                    KeyOffCase{0x49, false, false, nullptr, 0}));

// Follows a stored press type to its report: 0x31 stores 35 and opens the microphone, 0x5A reports
// it; 0x32 stores 36 and closes, 0x00 reports that. The two voice frames get an acknowledgement
// but no command.
TEST(SVBLEMouseCommandManagerFrames, WithKeySettingOffTheVoiceFramesReportThePressCodes) {
    FrameBed bed;
    bed.user().setIsSupportKeySetting(false);
    bed.send(0x31);
    bed.send(0x5A);
    bed.send(0x32);
    bed.send(0x00);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{35, 36}));
    EXPECT_EQ(bed.received(bed.mouse),
              (std::vector<std::string>{kAck, kOpenMic, kAck, kAck, kCloseMic, kAck}));
}

// Both 0x40 and 0x43 flip the mode, so the second undoes the first, and each flip shows one tip.
TEST(SVBLEMouseCommandManagerFrames, TheModeSwitchFlipsTranslationUnlessARecognitionRuns) {
    FrameBed bed;
    bed.user().setIsSupportKeySetting(false);
    bed.send(0x40);
    EXPECT_TRUE(bed.voice.isTranslate());
    bed.send(0x43);
    EXPECT_FALSE(bed.voice.isTranslate());
    EXPECT_EQ(bed.tips.tips, (std::vector<std::string>{"切换到翻译模式 [laserPen_icon-7]",
                                                       "切换到打字模式 [laserPen_icon-6]"}));
    // A press type of 37 on the voice side counts as a running recognition. The mode must not
    // change under it, so neither the flag nor the number of tips moves.
    bed.voice.setPressType(37);
    bed.send(0x40);
    EXPECT_FALSE(bed.voice.isTranslate());
    EXPECT_EQ(bed.tips.tips.size(), 2u);
}

// Answering an acknowledgement with another would keep both sides sending without end.
TEST(SVBLEMouseCommandManagerFrames, TheAcknowledgementItselfIsNeitherAcknowledgedNorActedOn) {
    FrameBed bed;
    bed.send(0x10);
    EXPECT_TRUE(bed.received(bed.mouse).empty());
}

// The shortest frame holds 4D, a command, a status and 4C. Two or three bytes cannot hold these,
// so such a frame is dropped before the acknowledgement, with one log line each.
TEST(SVBLEMouseCommandManagerFrames, FramesTooShortForACommandAreDroppedWithALogLine) {
    FrameBed bed;
    bed.mouse.sendValue({0x4D, 0x4C});
    bed.mouse.sendValue({0x4D, 0x61, 0x4C});
    bed.settle();
    EXPECT_TRUE(bed.received(bed.mouse).empty());
    EXPECT_EQ(bed.logLines.size(), 2u);
}

TEST(SVBLEMouseCommandManagerFrames, LightingAndHandednessValuesAndTheirQueries) {
    FrameBed bed;
    bed.send(0x83, 0, {4});
    bed.send(0x85, 0, {9});
    bed.send(0x87, 0, {2});
    bed.send(0x89, 0, {6});
    bed.send(0x8B, 0, {1});
    EXPECT_EQ(bed.item().lightingEffectsMode(), 4);
    EXPECT_EQ(bed.item().lightingEffectsBrightness(), 9);
    EXPECT_EQ(bed.item().lightingEffectsSpeed(), 2);
    EXPECT_EQ(bed.item().lightingEffectsColor(), 6);
    EXPECT_EQ(bed.item().mouseLeftOrRightHandBehavior(), 1);
    // Mode, brightness, speed and colour share one notification, which makes 4; handedness has its
    // own.
    EXPECT_EQ(bed.count(devicenote::kUpdateLightingEffects), 4);
    EXPECT_EQ(bed.count(devicenote::kUpdateMouseLeftOrRightHandBehavior), 1);
    // The mode value is the one that triggers a further question, for the colour, right after its
    // acknowledgement.
    EXPECT_EQ(bed.received(bed.mouse),
              (std::vector<std::string>{kAck, "4D 04 89 4C", kAck, kAck, kAck, kAck}));

    // These confirm a setting without carrying the value, so the manager asks for it: 0x84 leads
    // to query 0x83, and on to 0x8C with 0x8B. The mode again brings the colour query with it.
    bed.send(0x84);
    bed.send(0x86);
    bed.send(0x88);
    bed.send(0x8A);
    bed.send(0x8C);
    EXPECT_EQ(bed.received(bed.mouse),
              (std::vector<std::string>{kAck, "4D 04 83 4C", "4D 04 89 4C", kAck, "4D 04 85 4C", kAck,
                                        "4D 04 87 4C", kAck, "4D 04 89 4C", kAck, "4D 04 8B 4C"}));
}

TEST(SVBLEMouseCommandManagerFrames, SettingFramesAskForTheDeviceInformation) {
    FrameBed bed;
    for (std::uint8_t command : {0x21, 0x64, 0x65, 0x68, 0x81, 0x82})
        bed.send(command);
    const auto sent = bed.received(bed.mouse);
    // Each asks, and the mouse's answer is acknowledged and answered with the pop-up website off.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "4D 04 61 4C"), 6);
    EXPECT_EQ(bed.count(devicenote::kHadUSBInfo), 6);
}

TEST(SVBLEMouseCommandManagerFrames, TheCancelledTransferIsAnnounced) {
    FrameBed bed;
    bed.send(0x74);
    EXPECT_EQ(bed.notifications, std::vector<std::string>{devicenote::kUpdateOTACancel});
}

// Pointer keys report their voice codes at once, without waiting for a voice frame.
TEST(SVBLEMouseCommandManagerFrames, PointerKeys) {
    FrameBed bed;
    auto& pointer = bed.pointer;
    bed.send(0x90);
    EXPECT_EQ(pointer.steps, 1);
    bed.send(0x92);
    EXPECT_EQ(pointer.shows, 1);
    bed.send(0x93);
    EXPECT_EQ(pointer.dismissals, 0);

    // In this mode 0x9A is a toggle on hadStart, giving 37 and then 38, while 0x9C and 0x9D give
    // 35 and 36 whatever is running. The last code stays as the press type.
    pointer.setVioceMode(2);
    bed.send(0x9A);
    bed.voice.setHadStart(true);
    bed.send(0x9A);
    bed.send(0x9C);
    bed.send(0x9D);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{37, 38, 35, 36}));
    EXPECT_EQ(bed.commands().pressType(), 36);

    bed.received(bed.mouse);
    // From mode 3, 0x9B returns the pointer to mode 1, cancels the recognition and shows the tip
    // for typing.
    pointer.setVioceMode(3);
    bed.send(0x9B);
    EXPECT_EQ(pointer.vioceMode(), 1);
    EXPECT_EQ(bed.voice.cancels, 1);
    EXPECT_EQ(bed.tips.tips.back(), "切换到打字模式 [laserPen_icon-6]");
}

// --- device information ---

devicesim::SimulatedMouse regularMouse() {
    devicesim::SimulatedMouse mouse;
    mouse.serial = "SV0123456789";
    mouse.model = 56;
    mouse.battery = 77;
    mouse.firmwareText = "V2.0.1";
    mouse.mic = true;
    return mouse;
}

// One information frame sets off a fixed sequence: the acknowledgement, the four lighting queries,
// the handedness query, the microphone off and the pop-up website off. Model 56 also becomes the
// product code "56".
TEST(SVBLEMouseCommandManagerFrames, RegularDeviceInformationFillsTheRecordAndAsksForTheLighting) {
    FrameBed bed;
    bed.mouse.mouse() = regularMouse();
    bed.mouse.sendDeviceInfo();
    bed.settle();
    EXPECT_EQ(bed.item().sn(), "SV0123456789");
    EXPECT_EQ(bed.item().pid(), 0x31AB);
    EXPECT_EQ(bed.item().vid(), 0x3151);
    EXPECT_EQ(bed.item().mouseSource(), 0u);
    EXPECT_EQ(bed.item().mouseType(), 56u);
    EXPECT_EQ(bed.item().firmwareVersion(), "V2.0.1");
    EXPECT_EQ(bed.user().productCode(), "56");
    EXPECT_EQ(bed.received(bed.mouse),
              (std::vector<std::string>{kAck, "4D 04 83 4C", "4D 04 85 4C", "4D 04 87 4C", "4D 04 89 4C",
                                        "4D 04 8B 4C", kCloseMic, "4D 04 67 4C"}));
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{devicenote::kHadUSBInfo, devicenote::kHadElectricInfo}));
}

TEST(SVBLEMouseCommandManagerFrames, APayloadOf45BytesKeepsTheFirmwareVersion) {
    FrameBed bed;
    bed.item().setFirmwareVersion("OLD");
    auto frame = devicesim::BleFrames::deviceInfo(BleFamily::regular, regularMouse());
    // Removes the last payload byte and keeps the closing 4C. The full layout has 46 payload
    // bytes; with 45 the firmware text is incomplete, so the old version stays while the fields
    // before it are still taken.
    frame.erase(frame.end() - 2); // one firmware byte less: 45 payload bytes
    bed.mouse.sendValue(frame);
    bed.settle();
    EXPECT_EQ(bed.item().firmwareVersion(), "OLD");
    EXPECT_EQ(bed.item().mouseType(), 56u);
}

TEST(SVBLEMouseCommandManagerFrames, AShortDeviceInformationFrameIsDroppedWithALogLine) {
    FrameBed bed;
    // Too short even for the fields before the firmware text. The acknowledgement goes out all the
    // same, as it does not depend on the payload.
    bed.send(0x61, 0, Bytes(39, 0x30));
    EXPECT_EQ(bed.received(bed.mouse), std::vector<std::string>{kAck});
    EXPECT_TRUE(bed.notifications.empty());
    ASSERT_EQ(bed.logLines.size(), 1u);
}

// Model 202 gives device type 2, which gets no lighting or handedness queries. With the microphone
// flag off, the closing frame is left out too.
TEST(SVBLEMouseCommandManagerFrames, ThePointerModelBecomesAPresentationPointer) {
    FrameBed bed;
    auto mouse = regularMouse();
    mouse.model = 202;
    mouse.mic = false;
    bed.mouse.mouse() = mouse;
    bed.mouse.sendDeviceInfo();
    bed.settle();
    EXPECT_EQ(bed.item().deviceType(), 2u);
    EXPECT_EQ(bed.received(bed.mouse), (std::vector<std::string>{kAck, "4D 04 67 4C"}));
}

TEST(SVBLEMouseCommandManagerFrames, BT52DeviceInformationUsesItsOwnLayout) {
    TestBed bed;
    devicesim::BleMouseSpec spec;
    spec.family = BleFamily::bt52;
    spec.mouse.serial = "SVA1B2C3D4E5F6";
    spec.mouse.firmware = 0x2B;
    spec.mouse.led = true;
    spec.mouse.mic = true;
    auto& mouse = bed.connect(spec);
    // The type was set while connecting, and the layout used to read the information depends on
    // it.
    ASSERT_EQ(bed.item().deviceType(), 5u);
    mouse.sendDeviceInfo();
    bed.settle();
    // The first two characters are dropped and the rest made lower case; the firmware byte 0x2B
    // becomes its hex text "2b".
    EXPECT_EQ(bed.item().sn(), "a1b2c3d4e5f6");
    EXPECT_EQ(bed.item().firmwareVersion(), "2b");
    EXPECT_EQ(bed.item().led(), 1);
    EXPECT_EQ(bed.item().mic(), 1);
    // No lighting questions and no microphone frame on this family.
    EXPECT_EQ(bed.received(mouse), (std::vector<std::string>{kAck, "4D 04 67 4C"}));

    // Byte 10 of 4 or more is no state: LED and microphone keep their values.
    auto frame = devicesim::BleFrames::deviceInfo(BleFamily::bt52, spec.mouse);
    // Three bytes come before the payload, so this is payload byte 10.
    frame[3 + 10] = 5;
    // Set to 0 first, because the earlier frame left it at 1 and an unwanted update could not be
    // told from a kept value.
    bed.item().setLed(0);
    mouse.sendValue(frame);
    bed.settle();
    EXPECT_EQ(bed.item().led(), 0);
}

// 0x37 must give 53, as it does for the regular mouse, whose command sits in the second byte.
// Reading this family's frame at that place would miss the key.
TEST(SVBLEMouseCommandManagerFrames, BT52FramesCarryTheCommandInTheirThirdByte) {
    TestBed bed;
    devicesim::BleMouseSpec spec;
    spec.family = BleFamily::bt52;
    auto& mouse = bed.connect(spec);
    bed.user().setIsSupportKeySetting(true);
    mouse.sendFrame(0x37);
    bed.settle();
    EXPECT_EQ(bed.voice.codes, std::vector<std::int64_t>{53});
}

} // namespace
