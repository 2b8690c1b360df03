#include "BleTestBed.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using bletest::Bytes;

// A mouse firmware file: 12 header bytes, then one hexadecimal byte per CRLF line.
std::string writeFirmware(const std::string& path, std::size_t pieces) {
    std::ofstream out(path, std::ios::binary);
    out << "HEADER-12345";
    for (std::size_t k = 0; k < pieces; ++k) {
        char line[8];
        std::snprintf(line, sizeof line, "%02X\r\n", static_cast<unsigned>(k % 256));
        out << line;
    }
    return path;
}

struct TransferBed : bletest::TestBed {
    devicesim::SimulatedBleMouse& mouse = connect();
    std::string path = context.paths().temporary() + "/mouse.bin";

    TransferBed() {
        user().setProductCode(std::string("56"));
        context.userDefaults().setObjectAndSynchronize("kOTAFilePathKey_56", path);
    }
};

TEST(SVBLEFirmwareTransfer, A300LineFileGoesOutInThreeChunksAndAnEndFrame) {
    TransferBed bed;
    writeFirmware(bed.path, 300);
    bed.commands().sendStartOTAData();
    bed.settle();

    const auto frames = bed.mouse.firmwareFrames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(bletest::hex(frames[0]), "4D 04 70 4C");
    const std::size_t lengths[] = {128, 128, 44};
    std::uint64_t sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& chunk = frames[1 + c];
        ASSERT_EQ(chunk.size(), lengths[c] + 5);
        EXPECT_EQ(chunk[0], 0x4D);
        EXPECT_EQ(chunk[1], lengths[c] + 5);
        EXPECT_EQ(chunk[2], 0x71);
        EXPECT_EQ(chunk[3], c);
        EXPECT_EQ(chunk[4], 0);
        for (std::size_t k = 0; k < lengths[c]; ++k) {
            EXPECT_EQ(chunk[5 + k], (128 * c + k) % 256);
            sum += chunk[5 + k];
        }
    }
    // 300 bytes (0x12C) and their sum, each least significant byte first.
    Bytes end{0x4D, 0x0C, 0x72, 0x2C, 0x01, 0x00, 0x00};
    for (int shift = 0; shift < 32; shift += 8)
        end.push_back(static_cast<std::uint8_t>(sum >> shift));
    end.push_back(0x4C);
    EXPECT_EQ(frames[4], end);
    EXPECT_EQ(bed.progress, (std::vector<double>{0, 33, 66, 100}));
    EXPECT_EQ(bed.commands().otaDataTotalLength(), 300);

    // Success drops the link and looks for the mouse again, which comes back with its new firmware.
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{devicenote::kUpdateOTASuccess, devicenote::kBleDisConnect,
                                        devicenote::kBleConnect}));
    EXPECT_EQ(bed.link().stateNOW(), 5);
}

TEST(SVBLEFirmwareTransfer, AFileReplacedMidTransferDoesNotMixIntoTheFlash) {
    TransferBed bed;
    writeFirmware(bed.path, 300);
    // Once the first chunk is out, a newer download of another size takes the file's place.
    platform::ObserverBag replace;
    replace.add(bed.context.notificationCenter().addObserver(devicenote::kUpdateOTAProgress,
                                                             [&](const platform::Notification& n) {
                                                                 if (n.number == 0.0)
                                                                     writeFirmware(bed.path, 20);
                                                             }));
    bed.commands().sendStartOTAData();
    bed.settle();

    const auto frames = bed.mouse.firmwareFrames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[3].size(), 44u + 5);
    EXPECT_EQ(frames[3][5], 0);
    EXPECT_EQ(frames[4][3], 0x2C);
    EXPECT_EQ(frames[4][4], 0x01);
    EXPECT_EQ(bed.commands().otaDataTotalLength(), 300);
    EXPECT_EQ(bed.progress, (std::vector<double>{0, 33, 66, 100}));
}

TEST(SVBLEFirmwareTransfer, ARefusedChunkEndsTheTransferAtOnce) {
    TransferBed bed;
    writeFirmware(bed.path, 300);
    bed.mouse.setChunkStatus(1);
    bed.mouse.setEndStatus(1);
    bed.commands().sendStartOTAData();
    bed.settle();
    const auto frames = bed.mouse.firmwareFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2][2], 0x72);
    EXPECT_EQ(bed.notifications, std::vector<std::string>{devicenote::kUpdateOTAFail});
    EXPECT_TRUE(bed.user().bleConnect());
}

TEST(SVBLEFirmwareTransfer, AMissingFileShowsItsTipAndTheMouseNeverHearsOfTheTransfer) {
    TransferBed bed;
    bed.commands().sendStartOTAData();
    bed.settle();
    EXPECT_TRUE(bed.mouse.firmwareFrames().empty());
    EXPECT_EQ(bed.tips.tips, std::vector<std::string>{"没有找到OTA文件 [error_icon]"});
    EXPECT_TRUE(bed.progress.empty());
    EXPECT_TRUE(bed.notifications.empty());
}

TEST(SVBLEFirmwareTransfer, AFileThatIsNotFirmwareFailsTheUpdateBeforeTheStart) {
    TransferBed bed;
    std::ofstream(bed.path, std::ios::binary) << "HEADER-12345<html>502 Bad Gateway</html>\r\n";
    bed.commands().sendStartOTAData();
    bed.settle();
    EXPECT_TRUE(bed.mouse.firmwareFrames().empty());
    EXPECT_TRUE(bed.tips.tips.empty());
    EXPECT_EQ(bed.notifications, std::vector<std::string>{devicenote::kUpdateOTAFail});
}

TEST(SVBLEFirmwareTransfer, AStartWithoutAFileToSendTellsTheMouseToCancel) {
    TransferBed bed;
    bed.mouse.sendFrame(0x70, 0); // the mouse acknowledges a start while no file is there
    bed.settle();
    const auto frames = bed.mouse.firmwareFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(bletest::hex(frames[0]), "4D 04 74 4C");
    EXPECT_EQ(bed.tips.tips, std::vector<std::string>{"没有找到OTA文件 [error_icon]"});
}

TEST(SVBLEFirmwareTransfer, AStartRefusedByTheMouseDoesNothing) {
    TransferBed bed;
    writeFirmware(bed.path, 10);
    bed.mouse.sendFrame(0x70, 1);
    bed.settle();
    EXPECT_TRUE(bed.mouse.firmwareFrames().empty());
}

TEST(SVBLEFirmwareTransfer, AChunkLongerThanTheConnectionCarriesFailsTheTransfer) {
    TransferBed bed;
    writeFirmware(bed.path, 300);
    bed.mouse.peripheral().setMaximumWriteValueLength(platform::BleWriteType::withoutResponse, 100);
    bed.commands().sendStartOTAData();
    bed.settle();
    const auto frames = bed.mouse.firmwareFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(bletest::hex(frames[1]), "4D 04 74 4C") << "the mouse is told to leave its update mode";
    EXPECT_EQ(bed.notifications, std::vector<std::string>{devicenote::kUpdateOTAFail});
    EXPECT_TRUE(bed.progress.empty());
    EXPECT_FALSE(bed.logLines.empty());
}

} // namespace
