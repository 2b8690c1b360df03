#include "device/protocol/FirmwareFile.h"

#include "platform/foundation/AtomicFile.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

using Status = FirmwareFile::Status;

const std::string kHeader = "0A\r\n0B\r\n0C\r\n"; // 12 bytes, three lines

struct ParseCase {
    const char* name;
    FirmwareHeader header;
    std::string contents;
    Status status;
    std::vector<std::uint8_t> bytes;
    std::uint64_t checksum;
};

const ParseCase kParseCases[] = {
    {"plainLines",
     FirmwareHeader::twelveBytes,
     kHeader + "01\r\n02\r\nff",
     Status::ready,
     {1, 2, 0xFF},
     0x102},
    {"caseDoesNotMatter",
     FirmwareHeader::twelveBytes,
     kHeader + "ff\r\nFF\r\naB",
     Status::ready,
     {0xFF, 0xFF, 0xAB},
     0xFF + 0xFF + 0xAB},
    {"prefixAccepted",
     FirmwareHeader::twelveBytes,
     kHeader + "0x1F\r\n0XA0",
     Status::ready,
     {0x1F, 0xA0},
     0xBF},
    {"blanksAroundAccepted",
     FirmwareHeader::twelveBytes,
     kHeader + "  3C \r\n\t4d\n",
     Status::ready,
     {0x3C, 0x4D},
     0x89},
    {"wideValueKeepsLowByteAndAddsWhole",
     FirmwareHeader::twelveBytes,
     kHeader + "1FF\r\n01",
     Status::ready,
     {0xFF, 0x01},
     0x200},
    {"emptyLinesAnywhere",
     FirmwareHeader::twelveBytes,
     kHeader + "\r\n\r\n01\r\n\r\n02\r\n\r\n",
     Status::ready,
     {1, 2},
     3},
    {"receiverHeaderAfterEmptyLines",
     FirmwareHeader::threeLines,
     "\r\nAA\r\n\r\nBB\r\nCC\r\n\r\n10\r\n20",
     Status::ready,
     {0x10, 0x20},
     0x30},
    {"errorPageRefused",
     FirmwareHeader::twelveBytes,
     kHeader + "<html>\r\n<body>404</body>",
     Status::refused,
     {},
     0},
    {"oneBadLineRefusesAll",
     FirmwareHeader::twelveBytes,
     kHeader + "01\r\n02\r\nzz\r\n03",
     Status::refused,
     {},
     0},
    {"bareLineFeedsAreNoLineEnds",
     FirmwareHeader::twelveBytes,
     kHeader + "01\n02\n03",
     Status::refused,
     {},
     0},
    {"signedRefused", FirmwareHeader::twelveBytes, kHeader + "-1", Status::refused, {}, 0},
    {"prefixWithoutDigitsRefused", FirmwareHeader::twelveBytes, kHeader + "0x", Status::refused, {}, 0},
    {"blankOnlyLineRefused",
     FirmwareHeader::twelveBytes,
     kHeader + "01\r\n   \r\n02",
     Status::refused,
     {},
     0},
    {"tooManyDigitsRefused", FirmwareHeader::twelveBytes, kHeader + "123456789", Status::refused, {}, 0},
    {"eightDigitsAccepted",
     FirmwareHeader::twelveBytes,
     kHeader + "FFFFFFFF",
     Status::ready,
     {0xFF},
     0xFFFFFFFF},
    {"invalidUtf8Refused", FirmwareHeader::twelveBytes, kHeader + "\xC3\x28", Status::refused, {}, 0},
    {"shorterThanByteHeader", FirmwareHeader::twelveBytes, "0A\r\n0B", Status::refused, {}, 0},
    {"onlyTheByteHeader", FirmwareHeader::twelveBytes, kHeader, Status::refused, {}, 0},
    {"fewerLinesThanLineHeader", FirmwareHeader::threeLines, "AA\r\n\r\nBB\r\n", Status::refused, {}, 0},
    {"onlyTheLineHeader", FirmwareHeader::threeLines, "AA\r\nBB\r\nCC\r\n", Status::refused, {}, 0},
    {"headerBytesAreNotRead",
     FirmwareHeader::twelveBytes,
     std::string("\xFF\x00<html>\r\nxy", 12) + "07",
     Status::ready,
     {7},
     7},
};

class FirmwareParse : public testing::TestWithParam<ParseCase> {};

TEST_P(FirmwareParse, ReadsOrRefusesTheWholeFile) {
    const auto& c = GetParam();
    const auto result = FirmwareFile::parse(c.contents, c.header);
    EXPECT_EQ(result.status, c.status) << result.reason;
    EXPECT_EQ(result.image.bytes, c.bytes);
    EXPECT_EQ(result.image.checksum, c.checksum);
    EXPECT_EQ(result.reason.empty(), c.status == Status::ready);
}

INSTANTIATE_TEST_SUITE_P(Files, FirmwareParse, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirmwareImage, CutsChunksOfTheGivenSize) {
    FirmwareImage image;
    image.bytes.resize(115);
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(image.chunkCount(57), 3u);
    EXPECT_EQ(image.chunk(0, 57).size(), 57u);
    EXPECT_EQ(image.chunk(1, 57).front(), 57);
    ASSERT_EQ(image.chunk(2, 57).size(), 1u);
    EXPECT_EQ(image.chunk(2, 57).front(), 114);
    EXPECT_TRUE(image.chunk(3, 57).empty());
    image.bytes.resize(112);
    EXPECT_EQ(image.chunkCount(56), 2u);
    EXPECT_EQ(image.chunk(1, 56).size(), 56u);
}

TEST(FirmwareRead, TellsAMissingFileFromARefusedOne) {
    platform::TestContext context;
    const std::string folder = context.paths().documents();
    EXPECT_EQ(FirmwareFile::read("", FirmwareHeader::twelveBytes).status, Status::missing);
    EXPECT_EQ(FirmwareFile::read(folder + "/absent.txt", FirmwareHeader::twelveBytes).status,
              Status::missing);

    const std::string good = folder + "/good.txt";
    ASSERT_EQ(platform::writeFileAtomically(good, kHeader + "12\r\n34\r\n"), "");
    const auto result = FirmwareFile::read(good, FirmwareHeader::twelveBytes);
    EXPECT_EQ(result.status, Status::ready);
    EXPECT_EQ(result.image.bytes, (std::vector<std::uint8_t>{0x12, 0x34}));

    const std::string page = folder + "/page.txt";
    ASSERT_EQ(platform::writeFileAtomically(page, "<!DOCTYPE html><html>Not Found</html>"), "");
    EXPECT_EQ(FirmwareFile::read(page, FirmwareHeader::twelveBytes).status, Status::refused);
}

} // namespace
