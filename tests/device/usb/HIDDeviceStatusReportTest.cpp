/*
 * Feeds status reports to the link byte by byte and checks the state, key codes, tips and
 * notifications that come out. Most reports start with 0x0D, but the meaning of the bytes after it
 * depends on the receiver that was opened, so each test opens a fitting one first. Keyboard-style
 * receivers speak through global hot keys instead, which are registered at the open and dropped
 * when the receiver goes. Key handling depends on earlier reports and on whether voice input or
 * translation is running, so the order of the reports within a test matters.
 */
#include "ReceiverTestBed.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"

#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using receivertest::status;
using receivertest::TestBed;

// A status report of a presentation-pointer receiver, whose byte 3 names its kind.
Bytes pointerKey(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    auto report = status(bytes);
    // The link decodes byte 3 into the device type, so the report repeats the kind 2 which the
    // open already set.
    report[3] = 0x02;
    return report;
}

// Hands a report to the link as the held interface delivers it.
void receive(TestBed& bed, const Bytes& report) {
    // Bypasses the simulated interface and the run loop, so the effect can be checked right after
    // the call without settling.
    bed.link().usbhidDidRecvData(report);
}

// One byte of the report: its position, its value, the sensor type in the item beforehand and the
// check to run. The sensor type matters because the DPI byte is read differently for sensor type
// 1.
struct StatusCase {
    const char* name;
    std::size_t index;
    std::uint8_t byte;
    std::uint64_t icTypeBefore;
    std::function<void(TestBed&)> check;
};

// The battery byte is read as the decimal number its hex digits spell: 0x85 gives 85, while 0x1A
// gives 1 because the reading ends at the A. For sensor type 1 the DPI byte is translated into a
// step, 0x36 into 3, and a value without a step such as 0x99 is kept. For sensor type 2 the byte
// 0x36 is stored unchanged.
const StatusCase kStatusCases[] = {
    {"battery_85", 2, 0x85, 2, [](TestBed& b) { EXPECT_EQ(b.item().powerPercent(), 85); }},
    {"battery_1A", 2, 0x1A, 2, [](TestBed& b) { EXPECT_EQ(b.item().powerPercent(), 1); }},
    {"kind_02", 3, 0x02, 2, [](TestBed& b) { EXPECT_EQ(b.item().deviceType(), 2u); }},
    {"sensor_21", 4, 0x21, 0,
     [](TestBed& b) {
         // The low digit selects the sensor type with 1 and 2 exchanged: 1 gives 2, 2 gives 1, 3
         // gives 3. The high digit less one is the mouse type. So 0x21 gives sensor type 2 and
         // mouse type 1, and 0x12 gives 1 and 0.
         EXPECT_EQ(b.item().icType(), 2u);
         EXPECT_EQ(b.item().mouseType(), 1u);
     }},
    {"sensor_12", 4, 0x12, 0,
     [](TestBed& b) {
         EXPECT_EQ(b.item().icType(), 1u);
         EXPECT_EQ(b.item().mouseType(), 0u);
     }},
    {"sensor_33", 4, 0x33, 0,
     [](TestBed& b) {
         EXPECT_EQ(b.item().icType(), 3u);
         EXPECT_EQ(b.item().mouseType(), 2u);
     }},
    {"dpi_36_sensor1", 5, 0x36, 1, [](TestBed& b) { EXPECT_EQ(b.item().dpi(), 3); }},
    {"dpi_36_sensor2", 5, 0x36, 2, [](TestBed& b) { EXPECT_EQ(b.item().dpi(), 0x36); }},
    {"dpi_99_sensor1", 5, 0x99, 1, [](TestBed& b) { EXPECT_EQ(b.item().dpi(), 0x99); }},
    {"led_01", 6, 0x01, 2, [](TestBed& b) { EXPECT_EQ(b.item().led(), 1); }},
};

class EachStatusByte : public testing::TestWithParam<StatusCase> {};

TEST_P(EachStatusByte, IsDecodedIntoTheRecord) {
    const auto& c = GetParam();
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    bed.item().setIcType(c.icTypeBefore);
    // Only the byte under test: the sensor byte must not rewrite the sensor type of the DPI byte.
    Bytes report(c.index + 1, 0);
    report[0] = 0x0D;
    report[c.index] = c.byte;
    // A report reaching past byte 4 carries a sensor byte too, decoded before the DPI byte.
    // Because 1 and 2 are exchanged, 0x02 keeps sensor type 1 and 0x01 keeps type 2.
    if (c.index > 4) report[4] = c.icTypeBefore == 1 ? 0x02 : 0x01;
    receive(bed, report);
    c.check(bed);
}

INSTANTIATE_TEST_SUITE_P(All, EachStatusByte, testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HIDDeviceStatusReport, ByteOneFollowsTheConnectionAndAnnouncesEachChange) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    receive(bed, {0x0D, 0x01});
    EXPECT_TRUE(bed.user().mouseIsConnect());
    // The repeated state announces nothing. The two notifications come from the changes to
    // connected and back, and both carry the insertion's name.
    receive(bed, {0x0D, 0x01});
    receive(bed, {0x0D, 0x00});
    EXPECT_FALSE(bed.user().mouseIsConnect());
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{"kUSBInsertNotification", "kUSBInsertNotification"}));
}

TEST(HIDDeviceStatusReport, OnlyReportsWithAKnownFirstByteAreTaken) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    receive(bed, {0x01, 0x01});
    EXPECT_FALSE(bed.user().mouseIsConnect());
    // With key setting the report goes to the frame parser instead, which chip plan 1 does not speak.
    bed.user().setIsSupportKeySetting(true);
    receive(bed, {0x0D, 0x01});
    EXPECT_FALSE(bed.user().mouseIsConnect());
}

TEST(HIDDeviceStatusReport, TheFirstReportAnnouncesTheDeviceAndMendsOneBatchOfMice) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    // The correction applies to this serial and happens with the first report, so the serial must
    // be in place before that.
    bed.item().setSn("X2020050100008Y");
    // Byte 8 makes this count as the first report. The correction changes the sensor type to 5 and
    // the DPI from the reported value to step 3, and the device information is announced a second
    // time.
    receive(bed, status({{5, 0x04}, {8, 0x02}}));
    EXPECT_EQ(bed.pointer.clears, 1);
    EXPECT_EQ(bed.item().icType(), 5u);
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{"HadUSBInfoNotification", "HadUSBInfoNotification"}));
    EXPECT_EQ(bed.item().dpi(), 3) << "step 3 was sent and stored";
    receive(bed, status({{5, 0x04}, {8, 0x01}}));
    EXPECT_EQ(bed.notifications.size(), 2u) << "only the first report";
}

TEST(HIDDeviceStatusReport, KeyNumbersBecomePressCodesOnceEach) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    // Key 51 gives code 33 once although reported twice, 52 gives 34 and 80 gives 50. The unknown
    // 0x99 gives no code.
    for (const std::uint8_t key : {51, 51, 52, 80, 0x99})
        receive(bed, status({{7, key}}));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33, 34, 50}));
    bed.voice.setIsTranslate(true);
    // In translation mode the same key gives 37 instead of 33. It counts as a new press because
    // other keys came in between.
    receive(bed, status({{7, 51}}));
    EXPECT_EQ(bed.voice.codes.back(), 37);
}

TEST(HIDDeviceStatusReport, ACommandPressDuringTypingEndsTheReport) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    receive(bed, {0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 51}); // no byte 8 yet
    // Key 49 after 51 has started typing hands over no code and stops the decoding before byte 8.
    // Otherwise that byte would have made this the first report and set isNeedMouseInfo.
    receive(bed, status({{7, 49}, {8, 0x01}}));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33}));
    EXPECT_FALSE(bed.user().isNeedMouseInfo()) << "byte 8 was not looked at";
}

TEST(HIDDeviceStatusReport, TheModeKeySwitchesTranslationOnlyWhenIdle) {
    TestBed bed;
    bed.open(0x25BA, 0x24AB);
    receive(bed, status({{7, 64}}));
    EXPECT_TRUE(bed.voice.isTranslate());
    EXPECT_EQ(bed.tips.tips, (std::vector<std::string>{"切换到翻译模式 [laserPen_icon-7]"}));
    receive(bed, status({{7, 0}}));
    // Key 53 puts translation under way, so the second press of 64 must leave the mode as it is.
    receive(bed, status({{7, 53}}));
    receive(bed, status({{7, 64}}));
    EXPECT_TRUE(bed.voice.isTranslate()) << "translation is under way";
}

TEST(HIDDeviceStatusReport, PointerKeysActOnlyAfterTheReceiverReportedNoKey) {
    // After 39 has given 35, key 40 is ignored until a report with key 0 arrives; then it gives
    // 36. The receivers that are not pointers take a different key straight away, as 51 followed
    // by 52 shows above.
    const std::pair<std::vector<std::uint8_t>, std::vector<std::int64_t>> cases[] = {
        {{39, 39, 40}, {35}},
        {{39, 0, 40}, {35, 36}},
    };
    for (const auto& [keys, codes] : cases) {
        TestBed bed;
        bed.open(0x27BA, 0x26AB);
        for (const auto key : keys)
            receive(bed, pointerKey({{7, key}}));
        EXPECT_EQ(bed.voice.codes, codes);
    }
}

TEST(HIDDeviceStatusReport, ThePointerReceiverOfChipPlan2ReadsItsKeysFromByteTwo) {
    for (const std::int64_t mode : {1, 2, 3}) {
        TestBed bed;
        bed.open(0x3151, 0x23AB);
        bed.pointer.setVioceMode(mode);
        // Here byte 2 holds a key, where other receivers report the battery. Key 0x4A gives 33 in
        // mode 1 and 37 in modes 2 and 3.
        receive(bed, {0x0D, 0x00, 0x4A});
        EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{mode == 1 ? 33 : 37}));
        EXPECT_EQ(bed.item().deviceType(), 2u);
    }
    TestBed bed;
    bed.open(0x3151, 0x23AB);
    receive(bed, {0x0D, 0x00, 0x4C});
    EXPECT_EQ(bed.pointer.clears, 1);
    EXPECT_EQ(bed.pointer.shows, 1);
    // This key acts without an empty report after 0x4C. It changes the mode from 1 to 2 and
    // cancels the voice input.
    receive(bed, {0x0D, 0x00, 0x47});
    EXPECT_EQ(bed.pointer.vioceMode(), 2);
    EXPECT_EQ(bed.voice.cancels, 1);
    EXPECT_EQ(bed.tips.tips.back(), "切换到翻译模式 [laserPen_icon-7]");
}

TEST(HIDDeviceStatusReport, ChipPlan2ReportsTheirSensorAndAnnounceTheFirstReport) {
    const std::pair<std::uint16_t, std::uint64_t> sensors[] = {{0x3212, 1}, {0x3205, 2}, {0x3065, 4},
                                                               {0x3066, 5}, {0x8650, 6}, {0x1111, 2}};
    for (const auto& [id, icType] : sensors) {
        TestBed bed;
        bed.open(0x3151, 0x22AB);
        // Opening 3151:22AB turns the key setting on, which would send the report to the frame
        // parser instead of this decoding.
        bed.user().setIsSupportKeySetting(false);
        // Bytes 5 and 6 form the sensor number, high byte first: 0x32 and 0x12 make 0x3212, which
        // gives type 1. An unknown number such as 0x1111 falls back to type 2. Byte 3 is the DPI
        // and byte 7 the mouse type. The mouse counts as connected even though byte 1 is 0.
        receive(bed, {0x0D, 0x00, 0x00, 0x02, 0x85, std::uint8_t(id >> 8), std::uint8_t(id & 0xFF), 0x07});
        EXPECT_EQ(bed.item().icType(), icType);
        EXPECT_EQ(bed.item().dpi(), 2);
        EXPECT_EQ(bed.item().mouseType(), 7u);
        EXPECT_TRUE(bed.user().mouseIsConnect());
        EXPECT_EQ(bed.notifications,
                  (std::vector<std::string>{"kUSBInsertNotification", "HadUSBInfoNotification"}));
    }
}

TEST(HIDDeviceStatusReport, TheVolumeKeyRepeatsUntilTheNextKeyTheRemovalOrTheClose) {
    TestBed bed;
    auto& receiver = bed.open(0x27BA, 0x26AB);
    receive(bed, pointerKey({{7, 71}}));
    // Two steps of 10 fall within 0.41 s, so the tips show 60 and then 70.
    bed.context.loop.advance(0.41);
    EXPECT_NEAR(bed.volume.outputVolume(), 0.7, 1e-9);
    EXPECT_EQ(bed.tips.tips,
              (std::vector<std::string>{"当前音量 60 [laserPen_icon-10]", "当前音量 70 [laserPen_icon-10]"}));
    // A pointer receiver must report key 0 before another key acts. Key 72 then ends the repeat,
    // and the volume is still 0.7 a second later.
    receive(bed, pointerKey({{7, 0}}));
    receive(bed, pointerKey({{7, 72}}));
    bed.context.loop.advance(1.0);
    EXPECT_FALSE(bed.link().isVolumeRepeating());
    EXPECT_NEAR(bed.volume.outputVolume(), 0.7, 1e-9);

    receive(bed, pointerKey({{7, 0}}));
    receive(bed, pointerKey({{7, 73}}));
    EXPECT_TRUE(bed.link().isVolumeRepeating());
    receiver.unplug();
    bed.settle();
    EXPECT_FALSE(bed.link().isVolumeRepeating()) << "the receiver went away";

    TestBed closing;
    closing.open(0x27BA, 0x26AB);
    receive(closing, pointerKey({{7, 71}}));
    // Closing the link directly, without a removal, has to stop the repeat as well.
    closing.link().closeHIDDevice();
    EXPECT_FALSE(closing.link().isVolumeRepeating());
}

TEST(HIDDeviceStatusReport, HotKeysOfAKeyboardStyleReceiverHandTheirCodes) {
    TestBed bed;
    bed.open(0x13BA, 0x12AB);
    EXPECT_EQ(bed.hotKeys.count(), 3u);
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::F1, 0));
    // The state at the time of the press decides the code. F1 gives 33 when idle, 34 once voice
    // input has started and 37 in translation mode; F3 gives 36 here and F2 gives 37.
    bed.voice.setHadStart(true);
    bed.hotKeys.press(platform::mackey::F1, 0);
    bed.hotKeys.press(platform::mackey::F3, 0);
    bed.voice.setHadStart(false);
    bed.voice.setIsTranslate(true);
    bed.hotKeys.press(platform::mackey::F1, 0);
    bed.hotKeys.press(platform::mackey::F2, 0);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33, 34, 36, 37, 37}));
    // The receiver goes: its hot keys go with it.
    bed.link().resetHIDDevice();
    EXPECT_EQ(bed.hotKeys.count(), 0u);
}

TEST(HIDDeviceStatusReport, TheReceiverGoingAwayUnbindsTheScreenshotKeyAsWell) {
    TestBed bed;
    auto& receiver = bed.open(0x13BA, 0x12AB);
    auto& binder = platform::ShortcutBinder::sharedBinder();
    // The binder reads the shortcut from the defaults, so it must be stored before the binding. It
    // becomes the fourth hot key beside the three of the receiver.
    bed.context.defaults.setObject(
        "SnipShortcutKey", platform::Shortcut{platform::mackey::S, platform::macflag::Option}.toJson());
    binder.bindShortcutWithDefaultsKey("SnipShortcutKey", [] {});
    EXPECT_EQ(bed.hotKeys.count(), 4u);
    receiver.unplug();
    bed.settle();
    EXPECT_FALSE(binder.isBound("SnipShortcutKey"));
    EXPECT_EQ(bed.hotKeys.count(), 0u);
}

TEST(HIDDeviceStatusReport, HotKeysOfChipPlan2OpenTheMicrophoneOnceTheServerGaveASerial) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x20AB);
    bed.hotKeys.press(platform::mackey::F1, 0);
    // Without the serial number a press hands over no code. The two frames checked at the end show
    // that it wrote nothing to the receiver either.
    EXPECT_TRUE(bed.voice.codes.empty());
    bed.user().setSno(std::string("SNO-1"));
    bed.hotKeys.press(platform::mackey::F1, 0);
    bed.voice.setHadStart(true);
    bed.hotKeys.press(platform::mackey::F3, 0);
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33, 36}));
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0DA54D04624C", "0DA54D04634C"}));
}

TEST(HIDDeviceStatusReport, AStoredShortcutTakesThePlaceOfTheDefaultKey) {
    TestBed bed;
    // The hot keys are registered during the open, so the stored shortcut has to be there first. W
    // with its modifier then gives code 33, the one F1 gives by default, and F1 itself is no
    // longer bound.
    bed.context.defaults.setObject("WordShortcutKey",
                                   {{"keyCode", platform::mackey::W}, {"modifierFlags", 0x80000}});
    bed.open(0x13BA, 0x12AB);
    EXPECT_FALSE(bed.hotKeys.press(platform::mackey::F1, 0));
    EXPECT_TRUE(bed.hotKeys.press(platform::mackey::W, 0x80000));
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33}));
}

} // namespace
