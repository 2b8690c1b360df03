#include "ReceiverTestBed.h"

#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using devicesim::FrameFamily;
using devicesim::SimulatedMouse;
using receivertest::count;
using receivertest::TestBed;

// What a chip-plan-6 or -7 reply stores, by layout.
struct TelinkCase {
    const char* name;
    std::uint16_t pid;
    FrameFamily family;
    std::uint16_t model;
    std::uint8_t firmware;
    std::string productCode; // what the app makes of the model code
    std::string firmwareText;
};

const TelinkCase kTelinkCases[] = {
    // Chip plan 7 always has the model's high byte at byte 20.
    {"plan7", 0x67AC, FrameFamily::plan7, 0x0138, 0x1B, "312", "1b"},
    // The long chip-plan-6 layout: the high byte counts from firmware 27 on.
    {"plan6_long_fw33", 0x60AB, FrameFamily::plan6, 0x0138, 0x33, "312", "33"},
    {"plan6_long_fw26", 0x60AB, FrameFamily::plan6, 0x0138, 0x26, "56", "26"},
    // The short layout ends with the marker at byte 21 and has the model big-endian.
    {"plan6_short", 0x60AB, FrameFamily::plan6Short, 0x0138, 0x22, "312", "22"},
};

class EachTelinkLayout : public testing::TestWithParam<TelinkCase> {};

TEST_P(EachTelinkLayout, FillsTheRecordAndAnnouncesANewDeviceOnce) {
    const auto& c = GetParam();
    TestBed bed;
    bed.open(0x248A, c.pid);
    SimulatedMouse mouse;
    mouse.model = c.model;
    mouse.firmware = c.firmware;
    mouse.mic = false;
    const auto reply = DeviceFrames::deviceInfo(c.family, mouse);
    bed.parse(reply);
    auto& item = bed.item();
    EXPECT_EQ(item.sn(), "SV0123456789ABCDEF");
    EXPECT_EQ(bed.user().productCode(), c.productCode);
    EXPECT_EQ(item.firmwareVersion(), c.firmwareText);
    EXPECT_EQ(item.powerPercent(), 80);
    EXPECT_EQ(item.icType(), 2u);
    EXPECT_EQ(item.dpi(), 3);
    EXPECT_EQ(item.led(), 1);
    EXPECT_EQ(item.mic(), 0);
    EXPECT_EQ(bed.user().samplingRate(), 1);
    EXPECT_EQ(count(bed.notifications, "HadUSBInfoNotification"), 1u);
    EXPECT_EQ(count(bed.notifications, "kUpdateTitleNotification"), c.family == FrameFamily::plan7 ? 0u : 1u);
    EXPECT_EQ(bed.logLines.back(),
              "鼠标信息：sn=SV0123456789ABCDEF，光电类型=2，mouseType=" + std::to_string(item.mouseType()) +
                  "，firmwareVersion=" + c.firmwareText + "，productCode=" + c.productCode);

    bed.parse(reply);
    EXPECT_EQ(count(bed.notifications, "HadUSBInfoNotification"), 1u) << "the same device again";
    EXPECT_EQ(count(bed.notifications, "kUpdateDPIItemNotification"), 2u);
    EXPECT_EQ(count(bed.notifications, "kUpdateFirmwareVersionNotification"), 2u);
    EXPECT_TRUE(bed.user().mouseIsConnect()) << "a reply finds the mouse";
}

INSTANTIATE_TEST_SUITE_P(All, EachTelinkLayout, testing::ValuesIn(kTelinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SVHidCommandManagerDeviceInfo, TheShortLayoutTakesTheProductTypeFromBitThree) {
    TestBed bed;
    bed.open(0x248A, 0x60AB);
    auto reply = DeviceFrames::deviceInfo(FrameFamily::plan6Short, SimulatedMouse{});
    reply[14] |= 0x08;
    bed.parse(reply);
    EXPECT_EQ(bed.user().productType(), 1);
}

TEST(SVHidCommandManagerDeviceInfo, ABatchWithTheWrongModelCodeIsReadAsModel14) {
    TestBed bed;
    bed.open(0x248A, 0x60AB);
    SimulatedMouse mouse;
    mouse.serial = "SV20231206AAAAAAAA";
    mouse.model = 193;
    bed.parse(DeviceFrames::deviceInfo(FrameFamily::plan6, mouse));
    EXPECT_EQ(bed.user().productCode(), "14");
}

TEST(SVHidCommandManagerDeviceInfo, TheAudioRateIsCorrectedByReceiverAndFirmware) {
    struct Case {
        std::uint16_t pid;
        std::uint8_t firmware;
        bool sixteenKilohertz, recognising;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {0x61AB, 0x11, true, false, {"0C4D126D004C"}},
        {0x61AB, 0x11, true, true, {}},
        {0x61AB, 0x11, false, false, {}},
        {0x60AB, 0x11, false, false, {"0C4D126D014C"}},
        {0x65AB, 0x15, false, false, {"0C4D126D014C"}},
        {0x65AB, 0x15, true, false, {}},
        {0x65AB, 0x22, false, false, {}},
    };
    for (const auto& c : cases) {
        TestBed bed;
        auto& receiver = bed.open(0x248A, c.pid);
        bed.user().setMouseIsConnect(true);
        bed.voice.setHadStart(c.recognising);
        SimulatedMouse mouse;
        mouse.firmware = c.firmware;
        mouse.sixteenKilohertz = c.sixteenKilohertz;
        bed.parse(DeviceFrames::deviceInfo(FrameFamily::plan6, mouse));
        EXPECT_EQ(bed.sent(receiver), c.sent) << std::hex << c.pid << " " << int(c.firmware);
    }
}

TEST(SVHidCommandManagerDeviceInfo, AMouseWithItsMicrophoneOnIsToldToCloseItUnlessItIsRecording) {
    for (const bool recognising : {false, true}) {
        TestBed bed;
        auto& receiver = bed.open(0x248A, 0x67AC);
        bed.voice.setHadStart(recognising);
        SimulatedMouse mouse;
        mouse.mic = true;
        bed.parse(DeviceFrames::deviceInfo(FrameFamily::plan7, mouse));
        const auto sent = bed.sent(receiver);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "A6034D634C"), recognising ? 0 : 1);
    }
}

TEST(SVHidCommandManagerDeviceInfo, ThePointerWithAClockGetsTheTime) {
    TestBed bed;
    auto& receiver = bed.open(0x248A, 0x60AB);
    bed.user().setMouseIsConnect(true);
    SimulatedMouse mouse;
    mouse.model = 18;
    bed.parse(DeviceFrames::deviceInfo(FrameFamily::plan6, mouse));
    const auto sent = bed.sent(receiver);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].starts_with("0C4F"));
}

TEST(SVHidCommandManagerDeviceInfo, ChipPlan4AsksForTheSerialAndThenTheFirmware) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x10AB);
    bed.user().setMouseIsConnect(true);
    SimulatedMouse mouse;
    mouse.model = 7;
    bed.parse(DeviceFrames::deviceInfo(FrameFamily::plan4, mouse));
    EXPECT_EQ(bed.item().powerPercent(), 80);
    EXPECT_EQ(bed.item().mouseType(), 7u);
    EXPECT_EQ(bed.user().productCode(), "7");
    EXPECT_EQ(bed.item().dpi(), 3) << "not reduced by one";
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{"HadUSBInfoNotification", "HadElectricInfoNotification"}));
    bed.context.loop.advance(0.19);
    EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0C0538", "0C052E"}));
    const auto all = receiver.writtenReports();
    EXPECT_NEAR(all.back().at - all[all.size() - 2].at, 0.2, 1e-9);

    bed.forget(receiver);
    bed.parse(DeviceFrames::plan4Serial(mouse));
    EXPECT_EQ(bed.item().sn(), "0123456789AB");
    bed.parse(DeviceFrames::plan4Serial(mouse));
    bed.parse(DeviceFrames::plan4Firmware(mouse));
    EXPECT_EQ(bed.item().firmwareVersion(), "V1.0.3");
    bed.parse(DeviceFrames::plan4Firmware(mouse));
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{"HadUSBInfoNotification", "HadUSBInfoNotification"}));
}

TEST(SVHidCommandManagerDeviceInfo, A4DMouseReplyFillsTheRecordAndAsksForMore) {
    TestBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.user().setMouseIsConnect(true);
    SimulatedMouse mouse;
    mouse.serial = "M4D-0001";
    mouse.productId = 0x3BAB;
    mouse.model = 56;
    bed.parse(DeviceFrames::deviceInfo(FrameFamily::fourD, mouse));
    auto& item = bed.item();
    EXPECT_EQ(item.sn(), "M4D-0001");
    EXPECT_EQ(item.pid(), 0x3BAB);
    EXPECT_EQ(item.vid(), 0x3151);
    EXPECT_EQ(item.mouseSource(), 2u);
    EXPECT_EQ(item.firmwareVersion(), "V1.0.3");
    EXPECT_EQ(bed.user().productCode(), "56");
    // The acknowledgement, the five lighting and handedness questions, the receiver's information, then
    // the pop-up website off.
    EXPECT_EQ(bed.sent(receiver),
              (std::vector<std::string>{"0DA54D04104C", "0DA54D04834C", "0DA54D04854C", "0DA54D04874C",
                                        "0DA54D04894C", "0DA54D048B4C", "0DA54D04234C", "0DA54D04674C"}));
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{"HadUSBInfoNotification", "HadElectricInfoNotification"}));
}

TEST(SVHidCommandManagerDeviceInfo, Serials4DTextsAreCleanedAndEditionsFollowTheIdentity) {
    struct Case {
        std::string serial;
        std::uint16_t pid;
        std::uint16_t model;
        std::string stored;
        std::uint64_t edition; // 9: left as it was
        std::uint64_t kind;
    };
    const Case cases[] = {
        {std::string(12, '0'), 0x31AB, 1, "", 0, 1},
        {std::string("AB\0CD", 5), 0x35AB, 1, "ABCD", 1, 1},
        {"A\x01\xff"
         "B",
         0x3AAB, 1, "A__B", 2, 1},
        {"P-1", 0x40AB, 202, "P-1", 9, 2},
    };
    for (const auto& c : cases) {
        TestBed bed;
        bed.open(0x3151, 0x22AB);
        bed.item().setMouseSource(9);
        SimulatedMouse mouse;
        mouse.serial = c.serial;
        mouse.productId = c.pid;
        mouse.model = c.model;
        bed.parse(DeviceFrames::deviceInfo(FrameFamily::fourD, mouse));
        EXPECT_EQ(bed.item().sn(), c.stored);
        EXPECT_EQ(bed.item().mouseSource(), c.edition) << std::hex << c.pid;
        EXPECT_EQ(bed.item().deviceType(), c.kind);
    }
}

TEST(SVHidCommandManagerDeviceInfo, TheKeyboardAndBluetoothFormsOf4DReplies) {
    {
        TestBed bed;
        auto& receiver = bed.open(0x3151, 0x22AB);
        bed.item().setDeviceType(3);
        SimulatedMouse mouse;
        mouse.serial = "KB-7";
        mouse.model = 9;
        bed.parse(DeviceFrames::deviceInfo(FrameFamily::fourDKeyboard, mouse));
        EXPECT_EQ(bed.item().sn(), "KB-7");
        EXPECT_EQ(bed.user().productCode(), "9");
        EXPECT_EQ(bed.item().firmwareVersion(), "V1.0.3");
        EXPECT_EQ(bed.notifications, (std::vector<std::string>{"HadUSBInfoNotification"}));
        EXPECT_EQ(bed.sent(receiver), (std::vector<std::string>{"0DA54D04104C", "0DA54D04674C"}));
    }
    TestBed bed;
    bed.open(0x248A, 0x8373);
    SimulatedMouse mouse;
    mouse.serial = "SVA1B2C3D4E5F6";
    mouse.led = true;
    mouse.mic = true;
    mouse.firmware = 0x2A;
    mouse.productId = 0x1234;
    bed.parse(DeviceFrames::deviceInfo(FrameFamily::fourDBluetooth, mouse));
    EXPECT_EQ(bed.item().sn(), "a1b2c3d4e5f6");
    EXPECT_EQ(bed.item().pid(), 0x1234);
    EXPECT_EQ(bed.item().led(), 1);
    EXPECT_EQ(bed.item().mic(), 1);
    EXPECT_EQ(bed.item().firmwareVersion(), "2a");
}

TEST(SVHidCommandManagerDeviceInfo, AReceiverOfEachTelinkFamilyIsFollowedToItsMouseEndToEnd) {
    for (const auto family : {FrameFamily::plan6, FrameFamily::plan7}) {
        TestBed bed;
        bed.start();
        const std::uint16_t pid = family == FrameFamily::plan6 ? 0x60AB : 0x67AC;
        auto& receiver = bed.plug({0x248A, pid, 0x100, "SER-1", {{0xFF91, 1}}});
        SimulatedMouse mouse;
        mouse.serial = "SVFEDCBA9876543210";
        receiver.answerQueries(family, mouse);
        // The open asks after 1 s, the connection step again 0.5 s after the mouse was found.
        bed.context.loop.advance(2.0);
        EXPECT_TRUE(bed.user().mouseIsConnect());
        EXPECT_EQ(bed.item().sn(), "SVFEDCBA9876543210");
        EXPECT_EQ(count(bed.notifications, "HadUSBInfoNotification"), 1u);
    }
}

} // namespace
