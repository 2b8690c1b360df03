#include "FirmwareTestBed.h"

#include <gtest/gtest.h>

namespace {

using devicesim::Bytes;
using firmwaretest::dataBytes;
using firmwaretest::fileText;
using firmwaretest::FirmwareBed;
using firmwaretest::kByteHeader;
using firmwaretest::kLineHeader;
using firmwaretest::le;
using firmwaretest::sum;
using firmwaretest::trimmed;
using receivertest::hex;

using M = SVHidCommandManager;

std::string slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count) {
    return hex(std::vector<std::uint8_t>(bytes.begin() + from, bytes.begin() + from + count));
}

TEST(MouseFirmware, A114LineFileGoesOutAsTwoChunksThenTheEndFrame) {
    FirmwareBed bed;
    const auto bytes = dataBytes(114);
    bed.mouseFile(fileText(kByteHeader, bytes));
    auto& commands = bed.commands;

    commands.setCurrentOTAIndex(0);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D3E710000" + slice(bytes, 0, 57)});
    commands.setCurrentOTAIndex(1);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D3E710100" + slice(bytes, 57, 57)});
    EXPECT_EQ(bed.progress, (std::vector<double>{0, 50}));

    commands.setCurrentOTAIndex(2);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D0C72" + le(114, 4) + le(sum(bytes), 4) + "4C"});
    EXPECT_EQ(commands.otaDataTotalLength(), 114);
    EXPECT_EQ(commands.otaDataChecksum(), static_cast<std::int64_t>(sum(bytes)));
    EXPECT_EQ(bed.progress.size(), 2u) << "the end frame reports no progress";
}

TEST(MouseFirmware, TheLastChunkCarriesWhatIsLeft) {
    FirmwareBed bed;
    const auto bytes = dataBytes(58);
    bed.mouseFile(fileText(kByteHeader, bytes));
    bed.commands.setCurrentOTAIndex(1);
    bed.commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D06710100" + slice(bytes, 57, 1)});
}

TEST(MouseFirmware, AFileReplacedDuringATransferWaitsForTheNextTransfer) {
    FirmwareBed bed;
    const auto first = dataBytes(114);
    const auto second = dataBytes(114, 9);
    bed.mouseFile(fileText(kByteHeader, first));
    auto& commands = bed.commands;
    commands.setCurrentOTAIndex(0);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D3E710000" + slice(first, 0, 57)});

    bed.mouseFile(fileText(kByteHeader, second));
    commands.setCurrentOTAIndex(1);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D3E710100" + slice(first, 57, 57)});
    commands.setCurrentOTAIndex(2);
    commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DA64D0C72" + le(114, 4) + le(sum(first), 4) + "4C"});

    // A new start reads the file again; the mouse's acknowledgement is itself acknowledged first.
    commands.sendStartOTAData();
    bed.parse(devicesim::DeviceFrames::fourD(0x70, 0));
    EXPECT_EQ(bed.sent(), (std::vector<std::string>{"0DA64D04704C", "0DA54D04104C",
                                                    "0DA64D3E710000" + slice(second, 0, 57)}));
}

TEST(RemoteControlFirmware, ChunksOf56CarryTheirLength) {
    FirmwareBed bed;
    bed.item().setDeviceType(4);
    const auto bytes = dataBytes(112);
    bed.mouseFile(fileText(kByteHeader, bytes));
    bed.commands.setCurrentOTAIndex(1);
    bed.commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0D80BAC101003800" + slice(bytes, 56, 56)});
    EXPECT_EQ(bed.progress, std::vector<double>{50});

    bed.commands.setCurrentOTAIndex(2);
    bed.commands.sendOTAFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{trimmed("0D80BAC20200" + le(sum(bytes), 3) + le(112, 3))});
}

TEST(ReceiverFirmware, ChunksAreNumberedFromOneAfterAThreeLineHeader) {
    FirmwareBed bed;
    const auto bytes = dataBytes(57);
    bed.dongleFile(fileText(kLineHeader, bytes));
    bed.commands.setCurrentOTAIndex(1);
    bed.commands.sendOTADongleFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DBAC101003900" + slice(bytes, 0, 57)});
    EXPECT_EQ(bed.progress, std::vector<double>{100});

    bed.commands.setCurrentOTAIndex(2);
    bed.commands.sendOTADongleFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{trimmed("0DBAC20200" + le(sum(bytes), 3) + le(57, 3))});
}

TEST(ReceiverFirmware, APreferredPathWinsOverTheDownload) {
    FirmwareBed bed;
    bed.dongleFile(fileText(kLineHeader, dataBytes(3, 9)));
    const auto preferred = dataBytes(2, 40);
    bed.user().setDongleOTAFilePath(bed.writeFile("preferred.txt", fileText(kLineHeader, preferred)));
    bed.commands.setCurrentOTAIndex(1);
    bed.commands.sendOTADongleFileData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0DBAC1010002" + std::string("00") + hex(preferred)});
}

// The three start operations, each on a device kind that lets it send.
struct Start {
    const char* name;
    bool dongle;
    std::uint64_t kind;
};
const Start kStarts[] = {{"mouse", false, 1}, {"receiver", true, 1}, {"remoteControl", false, 4}};

void startTransfer(FirmwareBed& bed, const Start& start, const std::string& text) {
    bed.item().setDeviceType(start.kind);
    if (start.dongle) {
        bed.dongleFile(text);
        bed.commands.sendStartOTADongleData();
    } else {
        bed.mouseFile(text);
        bed.commands.sendStartOTAData();
    }
}

TEST(Firmware, WithoutAFileATipShowsAndTheDeviceNeverHearsOfTheTransfer) {
    for (const auto& start : kStarts) {
        FirmwareBed bed;
        bed.item().setDeviceType(start.kind);
        if (start.dongle)
            bed.commands.sendStartOTADongleData();
        else
            bed.commands.sendStartOTAData();
        EXPECT_TRUE(bed.sent().empty()) << start.name;
        EXPECT_EQ(bed.tips.tips, std::vector<std::string>{"没有找到OTA文件 [error_icon]"}) << start.name;
        EXPECT_TRUE(bed.progress.empty());
        EXPECT_TRUE(bed.otaPosts.empty());
        EXPECT_TRUE(bed.commands.isPolling()) << "the poll goes on watching the mouse";
    }
}

struct RefusedFile {
    const char* name;
    bool dongle;
    std::string text;
};

class RefusedFiles : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedFiles, NoStartFrameGoesOutAndTheTransferFails) {
    const auto& c = GetParam();
    for (const auto& start : kStarts) {
        if (start.dongle != c.dongle) continue;
        FirmwareBed bed;
        startTransfer(bed, start, c.text);
        EXPECT_TRUE(bed.sent().empty()) << start.name;
        EXPECT_EQ(bed.otaPosts, std::vector<std::string>{"kUpdateOTAFailNotification"});
        ASSERT_FALSE(bed.logLines.empty());
        EXPECT_NE(bed.logLines.front().find("firmware file refused"), std::string::npos)
            << bed.logLines.front();
        EXPECT_TRUE(bed.tips.tips.empty());
        EXPECT_TRUE(bed.commands.isPolling());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    testing::Values(RefusedFile{"errorPage", false,
                                kByteHeader + "<html><body>502 Bad Gateway</body></html>"},
                    RefusedFile{"oneBadLine", false, kByteHeader + "01\r\n02\r\nGG\r\n"},
                    RefusedFile{"shorterThanHeader", false, "AA\r\nBB"},
                    RefusedFile{"noDataLines", false, kByteHeader},
                    RefusedFile{"dongleHeaderOnly", true, "01\r\n02\r\n03\r\n"},
                    RefusedFile{"dongleTooFewLines", true, "01\r\n"},
                    RefusedFile{"dongleErrorPage", true, "<html>\r\n<head>\r\n</head>\r\n<body>404</body>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A start the device acknowledged while there is no file to send (the download was removed, or the start
// came from elsewhere): the device leaves its update mode where it has a cancel, and the poll runs again.
struct AbandonedStart {
    const char* name;
    std::uint64_t kind;
    Bytes acknowledgement;
    std::vector<std::string> sent;
};

const AbandonedStart kAbandonedStarts[] = {
    {"mouse", 1, devicesim::DeviceFrames::fourD(0x70, 0), {"0DA54D04104C", "0DA64D04744C"}},
    {"receiver", 1, {0x0D, 0xAB, 0xC0}, {"00"}},
    {"remoteControl", 4, {0x0D, 0x81, 0xAB, 0xC0, 0x64, 0x00}, {}},
};

TEST(Firmware, AStartWithNoFileToSendCancelsAndRestartsThePoll) {
    for (const auto& c : kAbandonedStarts) {
        FirmwareBed bed;
        bed.item().setDeviceType(c.kind);
        bed.parse(c.acknowledgement);
        EXPECT_EQ(bed.sent(), c.sent) << c.name;
        EXPECT_TRUE(bed.commands.isPolling()) << c.name;
        EXPECT_EQ(bed.tips.tips, std::vector<std::string>{"没有找到OTA文件 [error_icon]"}) << c.name;
    }
}

TEST(Firmware, CancelAndStartFramesFollowTheChipPlan) {
    FirmwareBed bed;
    bed.mouseFile(fileText(kByteHeader, dataBytes(3)));
    bed.dongleFile(fileText(kLineHeader, dataBytes(3)));
    bed.commands.sendStartOTAData();
    bed.commands.sendCancelOTAData();
    bed.commands.sendStartOTADongleData();
    bed.commands.sendCancelOTADongleData();
    bed.commands.sendCancelOTARemoteControlData();
    EXPECT_EQ(bed.sent(), (std::vector<std::string>{"0DA64D04704C", "0DA64D04744C", "0DBAC0", "00"}));

    bed.item().setDeviceType(4);
    bed.commands.sendStartOTAData();
    bed.commands.sendCancelOTAData();
    EXPECT_EQ(bed.sent(), std::vector<std::string>{"0D80BAC0"}) << "a remote control has no cancel";

    // Elsewhere only the all-zero frame goes out, for the mouse's and the remote control's start and the
    // receiver's cancel.
    bed.item().setDeviceType(1);
    bed.user().setChipPlan(6);
    auto& c = bed.commands;
    c.invalidateTimer();
    std::vector<std::string> sent;
    for (const auto send :
         {&M::sendStartOTAData, &M::sendOTAFileData, &M::sendEndOTAData, &M::sendCancelOTAData,
          &M::sendStartOTADongleData, &M::sendOTADongleFileData, &M::sendEndOTADongleData,
          &M::sendCancelOTADongleData, &M::sendStartOTARemoteControlData, &M::sendOTAFileRemoteControlData,
          &M::sendEndOTARemoteControlData}) {
        (c.*send)();
        for (const auto& frame : bed.sent())
            sent.push_back(frame);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"00", "00", "00"}));
}

} // namespace
