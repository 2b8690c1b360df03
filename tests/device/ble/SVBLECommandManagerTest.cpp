#include "device/ble/SVBLECommandManager.h"

#include "BleTestBed.h"
#include "support/ScopedTimeZone.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using bletest::Bytes;
using bletest::hex;
using Frames = SVBLECommandManager;

struct FixedCase {
    const char* name;
    std::function<Bytes()> build;
    const char* frame;
};

class FixedFrameTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedFrameTest, IsSentExactlyAsListed) {
    EXPECT_EQ(hex(GetParam().build()), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    SecondFamily, FixedFrameTest,
    testing::Values(
        FixedCase{"Handshake", Frames::sendHandshakeProtocolData, "05 12 02 02 00 04 21"},
        FixedCase{"GetDeviceInfo", Frames::sendGetDeviceInfoData, "05 12 03 02 00 05 21"},
        FixedCase{"ReceiveDeviceInfo", Frames::sendReceiveDeviceInfoData, "05 12 04 02 00 06 21"},
        FixedCase{"GetMAC", Frames::sendGetMACAddressInfoData, "05 12 05 02 00 07 21"},
        FixedCase{"GetElectric", Frames::sendGetElectricInfoData, "05 12 09 02 00 0F 21"},
        FixedCase{"GetCountry", Frames::sendGetCountryInfoData, "05 12 0D 02 00 14 21"},
        FixedCase{"GetChannel", Frames::sendGetChannelInfoData, "05 12 11 02 00 18 21"},
        FixedCase{"LeftPress", Frames::sendReplyTranslationLeftLongPressData, "05 12 14 02 00 16 21"},
        FixedCase{"LeftRelease", Frames::sendReplyTranslationLeftLongReleaseData, "05 12 16 02 00 18 21"},
        FixedCase{"RightPress", Frames::sendReplyTranslationRightLongPressData, "05 12 18 02 00 1A 21"},
        FixedCase{"RightRelease", Frames::sendReplyTranslationRightLongReleaseData, "05 12 1A 02 00 1C 21"},
        FixedCase{"VolumeUp", Frames::sendReplyVolumeIncreaseData, "05 12 1D 02 00 1F 21"},
        FixedCase{"VolumeDown", Frames::sendReplyVolumeReduceData, "05 12 1F 02 00 21 21"},
        FixedCase{"StartOTA", Frames::sendStartOTAUpdateData, "05 12 27 02 00 29 21"},
        FixedCase{"StartRecord", Frames::sendStartRecordData, "05 12 2C 02 00 3E 21"},
        FixedCase{"PlayMode", Frames::sendEnterPlayModeData, "05 12 31 02 00 33 21"},
        FixedCase{"ReplyStartRecord", Frames::sendReplyStartRecordData, "05 12 34 02 00 23 21"},
        FixedCase{"EndRecord", Frames::sendEndRecordData, "05 12 35 02 00 43 21"},
        FixedCase{"EnterTF", Frames::sendEnterIntoTFCardModeData, "13 12 09 02 00 0B 28"},
        FixedCase{"QuitTF", Frames::sendQuitTFCardModeData, "13 12 0B 02 00 0D 28"},
        FixedCase{"GetMode", Frames::sendGetCurrentModeInfoData, "13 12 18 02 00 1A 28"},
        FixedCase{"GetHidden", Frames::sendGetHiddenRecordInfoData, "13 12 1E 02 00 20 28"},
        FixedCase{"ReplyEndFile", Frames::sendReplyEndSendFileData, "13 12 24 02 00 26 28"},
        FixedCase{"OTAFinish", Frames::sendTransferOTAFinishData, "13 12 2A 02 00 2C 28"},
        FixedCase{"Status", Frames::sendSearchCurrentStatusData, "13 12 2C 02 00 2E 28"},
        FixedCase{"Storage", Frames::sendSearchStorageInfoData, "13 12 2E 02 00 30 28"},
        FixedCase{"GetFile", Frames::sendGetDeviceFileData, "13 12 31 02 00 33 28"},
        FixedCase{"GetFileSuccess", Frames::sendGetDeviceFileSuccessData, "13 12 33 02 00 35 28"},
        FixedCase{"EndFile", Frames::sendEndSendFileData, "13 12 35 02 00 37 28"},
        FixedCase{"SyncFinish", Frames::sendSynchronousDeviceFileFinishData, "13 12 3B 02 00 3D 28"},
        FixedCase{"SyncCancel", Frames::sendCancelSynchronousDeviceFileData, "13 12 42 02 00 44 28"},
        FixedCase{"GetAuth", Frames::sendGetAuthData, "13 12 50 02 00 52 28"},
        FixedCase{"SetCountry", [] { return Frames::sendSetCountryInfoData(0x103); }, "05 12 0B 02 03 14 21"},
        FixedCase{"SetChannel", [] { return Frames::sendSetChannelInfoData(2); }, "05 12 0F 02 02 18 21"},
        FixedCase{"SetMode", [] { return Frames::sendSetCurrentModeData(1); }, "13 12 1A 02 01 1D 28"},
        FixedCase{"Hidden", [] { return Frames::sendSetHiddenRecordData(true); }, "13 12 1C 02 00 1E 28"},
        FixedCase{"Shown", [] { return Frames::sendSetHiddenRecordData(false); }, "13 12 1C 02 01 1F 28"},
        FixedCase{"Name", [] { return Frames::sendSetBluetoothNameData("AB"); }, "05 12 07 03 41 42 8D 21"},
        FixedCase{"NameWide", [] { return Frames::sendSetBluetoothNameData("é"); }, "05 12 07 02 E9 F2 21"},
        FixedCase{"Delete", [] { return Frames::sendDeleteDeviceFileData("a"); }, "13 12 36 02 61 99 28"},
        FixedCase{"OTAChunk",
                  [] {
                      return Frames::sendTransferOTAData(Bytes{0xAA, 0xBB}, "1F3");
                  },
                  "05 12 29 F3 AA BB 28"}),
    [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

TEST(SVBLECommandManagerTest, TheSynchronisedFileNameIsUtf8AndEmptiesTheCollectedData) {
    bletest::TestBed bed;
    EXPECT_EQ(hex(SVBLECommandManager::sharedInstance().sendSynchronousDeviceFileData("é")),
              "13 12 38 03 C3 A9 A7 28");
    EXPECT_TRUE(SVBLECommandManager::sharedInstance().synchronousData().empty());
}

TEST(SVBLECommandManagerTest, TheTimeFrameCarriesTheLocalTime) {
    platform::ScopedTimeZone zone("UTC0");
    bletest::TestBed bed; // 1 700 000 000 s: 2023-11-14 22:13:20 UTC
    const Bytes frame = SVBLECommandManager::sendSetCurrentTimeData();
    ASSERT_EQ(frame.size(), 4u + 19u + 2u);
    EXPECT_EQ(std::string(frame.begin() + 4, frame.begin() + 23), "2023-11-14-22-13-20");
    EXPECT_EQ(hex({frame.begin(), frame.begin() + 4}), "13 12 25 14");
    EXPECT_EQ(frame.back(), 0x28);
}

struct Event {
    std::int64_t event;
    std::string text;
    std::int64_t number;
};

struct ParserBed : bletest::TestBed {
    devicesim::SimulatedBleMouse& mouse = connect();
    std::vector<Event> events;
    void parse(const Bytes& value) {
        SVBLECommandManager::sharedInstance().eventTypeConvertDataToHexStr(
            value, [this](std::int64_t e, const std::string& t, std::int64_t n) {
                events.push_back({e, t, n});
            });
    }
};

TEST(SVBLECommandManagerTest, EventsTextsAndNumbers) {
    ParserBed bed;
    bed.parse({0x05, 0x12, 0x04, 0x03, 0x41, 0x42, 0x00, 0x21});
    bed.parse({0x05, 0x12, 0x06, 0x07, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x00, 0x21});
    bed.parse({0x05, 0x12, 0x77, 0x21});
    bed.parse({0x05, 0x12, 0x1E, 0x02, 0x0A, 0x00, 0x21});
    bed.parse({0x10, 0x81, 0x00, 0xA0, 0x01});
    ASSERT_EQ(bed.events.size(), 5u);
    EXPECT_EQ(bed.events[0].event, 2);
    EXPECT_EQ(bed.events[0].text, "AB");
    EXPECT_EQ(bed.events[0].number, 0x4142);
    EXPECT_EQ(bed.events[1].event, 3);
    EXPECT_EQ(bed.events[1].text, "a1:b2:c3:d4:e5:f6");
    EXPECT_EQ(bed.events[2].event, 0);
    EXPECT_EQ(bed.events[2].number, -1);
    EXPECT_EQ(bed.events[2].text, "");
    EXPECT_EQ(bed.events[3].event, 35);
    EXPECT_EQ(bed.events[3].number, 10);
    EXPECT_EQ(bed.events[4].event, 16);
}

TEST(SVBLECommandManagerTest, AShortValueIsIgnored) {
    ParserBed bed;
    bed.parse({0x05, 0x12, 0x01});
    EXPECT_TRUE(bed.events.empty());
}

TEST(SVBLECommandManagerTest, SeveralGroupAFramesInOneValueAreParsedInTurn) {
    ParserBed bed;
    // The second frame's data A0 51 reads "a051" in hexadecimal: no frame starts inside a byte.
    bed.parse({0x05, 0x12, 0x04, 0x02, 0x00, 0x06, 0x21, 0x05, 0x12, 0x0A, 0x04, 0xA0, 0x51, 0x00, 0x21});
    ASSERT_EQ(bed.events.size(), 2u);
    EXPECT_EQ(bed.events[0].event, 2);
    EXPECT_EQ(bed.events[1].event, 5);
    EXPECT_EQ(bed.events[1].number, 0xA051);
}

TEST(SVBLECommandManagerTest, TheHandshakeIsAnsweredThenTheInformationAndTheAddressAsked) {
    ParserBed bed;
    bed.parse({0x05, 0x12, 0x01, 0x02, 0x00, 0x03, 0x21});
    EXPECT_TRUE(SVBLECommandManager::sharedInstance().isConnect());
    EXPECT_EQ(bed.received(bed.mouse),
              (std::vector<std::string>{"05 12 02 02 00 04 21", "05 12 02 02 00 04 21"}));
    bed.context.loop.advance(0.039);
    EXPECT_TRUE(bed.received(bed.mouse).empty());
    bed.context.loop.advance(0.002);
    EXPECT_EQ(bed.received(bed.mouse), std::vector<std::string>{"05 12 03 02 00 05 21"});
    bed.context.loop.advance(0.1);
    bed.settle();
    const auto later = bed.received(bed.mouse);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.front(), "05 12 05 02 00 07 21");
}

TEST(SVBLECommandManagerTest, KeysAndRecordingAreAnswered) {
    ParserBed bed;
    auto& codec = SVBLECommandManager::sharedInstance();
    bed.parse({0x05, 0x12, 0x17, 0x02, 0x00, 0x19, 0x21});
    EXPECT_TRUE(codec.isLeftVoice());
    bed.parse({0x05, 0x12, 0x13, 0x02, 0x00, 0x15, 0x21});
    EXPECT_FALSE(codec.isLeftVoice());
    bed.parse({0x05, 0x12, 0x15, 0x02, 0x00, 0x17, 0x21});
    bed.parse({0x05, 0x12, 0x33, 0x02, 0x00, 0x35, 0x21});
    bed.parse({0x05, 0x12, 0x36, 0x02, 0x00, 0x38, 0x21});
    EXPECT_EQ(
        bed.received(bed.mouse),
        (std::vector<std::string>{"05 12 18 02 00 1A 21", "05 12 14 02 00 16 21", "05 12 35 02 00 43 21",
                                  "05 12 34 02 00 23 21", "05 12 31 02 00 33 21"}));
}

TEST(SVBLECommandManagerTest, TheAuthorisationPollAsksFiveTimesEveryFiveSeconds) {
    ParserBed bed;
    auto& codec = SVBLECommandManager::sharedInstance();
    codec.startTimer();
    bed.context.loop.advance(4.9);
    EXPECT_TRUE(bed.received(bed.mouse).empty());
    bed.context.loop.advance(30);
    EXPECT_EQ(bed.received(bed.mouse), std::vector<std::string>(5, "13 12 50 02 00 52 28"));
    EXPECT_FALSE(codec.isPolling());
    codec.startTimer();
    codec.setIsConnect(false);
    EXPECT_FALSE(codec.isPolling());
}

} // namespace
