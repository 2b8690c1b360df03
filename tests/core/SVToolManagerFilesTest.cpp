#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/SVVoiceStreamFormat.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/ReceiverAt.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using devicesim::ReceiverAt;

std::string read(const std::string& path) {
    bool ok = false;
    return platform::readWholeFile(path, ok);
}

std::uint32_t field(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

class SVToolManagerFiles : public ::testing::Test {
protected:
    platform::TestContext context;
    std::string documents = context.paths().documents();
};

TEST_F(SVToolManagerFiles, PathsAreComponentsOfTheStandardFolders) {
    EXPECT_EQ(SVToolManager::getFilePath("/Log"), documents + "/Log");
    EXPECT_EQ(SVToolManager::getFilePath("Log"), documents + "/Log");
    EXPECT_EQ(SVToolManager::getFilePath("a//b/"), documents + "/a/b");
    EXPECT_EQ(SVToolManager::getFilePath(""), documents);
    EXPECT_EQ(SVToolManager::getFilePath("x.db", SVSearchPathDirectory::Caches),
              context.paths().caches() + "/x.db");
}

TEST_F(SVToolManagerFiles, FileHandleTruncatesOrAppends) {
    const std::string path = documents + "/voice.pcm";
    platform::writeFileAtomically(path, "old");
    const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
    SVToolManager::createFileHandleWithPath(path, true)->write(bytes);
    EXPECT_EQ(read(path), "oldnew");
    auto truncated = SVToolManager::createFileHandleWithPath(path, false);
    ASSERT_TRUE(truncated);
    EXPECT_EQ(read(path), "");
    truncated->write(bytes);
    EXPECT_EQ(read(path), "new");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask);

    EXPECT_EQ(SVToolManager::createFileHandleWithPath("", true), nullptr);
    EXPECT_EQ(SVToolManager::createFileHandleWithPath(documents + "/missing/x.pcm", true), nullptr);
}

TEST_F(SVToolManagerFiles, DeleteRemovesWhatExistsAndNeverFollowsLinks) {
    EXPECT_FALSE(SVToolManager::deleteFileWithPath(documents + "/nothing"));
    const std::string file = documents + "/f.txt";
    platform::writeFileAtomically(file, "x");
    EXPECT_TRUE(SVToolManager::deleteFileWithPath(file));
    EXPECT_FALSE(fs::exists(file));

    fs::create_directories(documents + "/folder/inner");
    platform::writeFileAtomically(documents + "/folder/inner/a", "x");
    EXPECT_TRUE(SVToolManager::deleteFileWithPath(documents + "/folder"));
    EXPECT_FALSE(fs::exists(documents + "/folder"));

    const std::string target = documents + "/kept";
    fs::create_directories(target);
    fs::create_symlink(target, documents + "/link");
    EXPECT_TRUE(SVToolManager::deleteFileWithPath(documents + "/link"));
    EXPECT_TRUE(fs::exists(target));
}

struct RateCase {
    const char* name;
    bool bluetooth;
    std::int64_t chip;
    std::uint64_t deviceType;
    const char* firmware;
    std::int64_t samplingRate;
    bool fixedRateReceiver;
    std::uint32_t rate;
    // What the recogniser's frames call the stream: its rate ("" for none) and its coding.
    const char* rateText;
    const char* format;
};

TEST_F(SVToolManagerFiles, SampleRateAndCodingFollowTheConnectedDevice) {
    const RateCase cases[] = {
        {"nothing connected", false, 0, 1, "", 0, false, 16000, "", "adpcm"},
        {"chip 3", false, 3, 1, "", 0, false, 8000, "8k", "adpcm"},
        {"chip 4 mouse receiver", false, 4, 1, "", 0, false, 8000, "8k", "pcm"},
        {"bluetooth", true, 0, 1, "", 0, false, 8000, "8k", "adpcm"},
        {"bluetooth kind 5", true, 0, 5, "", 0, false, 16000, "16k", "pcm"},
        {"chip 4 kind 2", false, 4, 2, "", 0, false, 16000, "16k", "pcm"},
        {"chip 6 firmware 10", false, 6, 1, "10", 0, false, 8000, "8k", "pcm"},
        {"chip 6 firmware 11 rate 0", false, 6, 2, "11", 0, false, 8000, "8k", "pcm"},
        {"chip 6 firmware 11 rate 1", false, 6, 1, "11", 1, false, 16000, "16k", "pcm"},
        {"chip 7 rate 0", false, 7, 2, "", 0, false, 8000, "8k", "pcm"},
        {"chip 7 rate 1", false, 7, 1, "", 1, false, 16000, "16k", "pcm"},
        {"chip 7 on the 248A:64AB receiver", false, 7, 1, "", 0, true, 16000, "16k", "adpcm"},
        {"usb chip 2", false, 2, 1, "", 0, false, 16000, "", "adpcm"},
        {"chip 2 on the 248A:64AB receiver", false, 2, 1, "", 0, true, 16000, "16k", "adpcm"},
        {"chip 4 on the 248A:64AB receiver", false, 4, 1, "", 0, true, 16000, "16k", "pcm"},
    };
    for (const RateCase& c : cases) {
        context.relaunch();
        SVUserInfoData& user = SVUserInfoData::sharedInstance();
        user.setBleConnect(c.bluetooth);
        user.setChipPlan(c.chip);
        user.setSamplingRate(c.samplingRate);
        user.mouseInfoItem().setDeviceType(c.deviceType);
        user.mouseInfoItem().setFirmwareVersion(c.firmware);
        if (c.fixedRateReceiver) context.setShared<HIDDevice>(std::make_unique<ReceiverAt>(0x248A, 0x64AB));
        EXPECT_EQ(SVToolManager::wavSampleRate(), c.rate) << c.name;
        const SVVoiceStreamFormat stream = SVVoiceStreamFormat::device();
        EXPECT_EQ(stream.rateText().value_or(""), c.rateText) << c.name;
        EXPECT_EQ(stream.format, c.format) << c.name;
    }
}

TEST_F(SVToolManagerFiles, WavHeaderOfAHundredBytesFromAChip4Receiver) {
    SVUserInfoData::sharedInstance().setChipPlan(4);
    std::string pcm;
    for (int i = 0; i < 100; ++i)
        pcm += static_cast<char>(i);
    platform::writeFileAtomically(documents + "/in.pcm", pcm);
    SVToolManager::pcmConvertToWav(documents + "/in.pcm", documents + "/out.wav");
    const std::string wav = read(documents + "/out.wav");
    ASSERT_EQ(wav.size(), 144u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(field(wav, 4, 4), 136u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(field(wav, 16, 4), 16u);
    EXPECT_EQ(field(wav, 20, 2), 1u);
    EXPECT_EQ(field(wav, 22, 2), 1u);
    EXPECT_EQ(field(wav, 24, 4), 8000u);
    EXPECT_EQ(field(wav, 28, 4), 16000u);
    EXPECT_EQ(field(wav, 32, 2), 2u);
    EXPECT_EQ(field(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(field(wav, 40, 4), 100u);
    EXPECT_EQ(wav.substr(44), pcm);
}

TEST_F(SVToolManagerFiles, EmptyOrMissingRecordingGivesABareHeader) {
    platform::writeFileAtomically(documents + "/empty.pcm", "");
    SVToolManager::pcmConvertToWav(documents + "/empty.pcm", documents + "/empty.wav");
    std::string wav = read(documents + "/empty.wav");
    ASSERT_EQ(wav.size(), 44u);
    EXPECT_EQ(field(wav, 4, 4), 36u);
    EXPECT_EQ(field(wav, 40, 4), 0u);

    platform::LogCapture log;
    SVToolManager::pcmConvertToWav(documents + "/missing.pcm", documents + "/missing.wav");
    EXPECT_EQ(read(documents + "/missing.wav").size(), 44u);
    EXPECT_TRUE(log.contains("no recording at"));
}

TEST_F(SVToolManagerFiles, UnwritableWavIsReportedAndLeavesNothing) {
    platform::writeFileAtomically(documents + "/blocker", "a file, not a folder");
    platform::writeFileAtomically(documents + "/in.pcm", "abcd");
    platform::LogCapture log;
    SVToolManager::pcmConvertToWav(documents + "/in.pcm", documents + "/blocker/out.wav");
    EXPECT_TRUE(log.contains("Error opening out file "));
    EXPECT_FALSE(fs::exists(documents + "/blocker/out.wav"));
}

TEST_F(SVToolManagerFiles, LittleEndianIntegers) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::int64_t value;
    };
    const Case cases[] = {{{0x34, 0x12}, 4660},
                          {{0xFF}, 255},
                          {{}, 0},
                          {{0x01, 0x02, 0x03}, 0x030201},
                          {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
                          {{0x00, 0x00, 0x00, 0x80}, -2147483648LL}};
    SVToolManager& tools = SVToolManager::sharedInstance();
    for (const Case& c : cases)
        EXPECT_EQ(tools.numIntWithData(c.bytes), c.value);

    platform::LogCapture log;
    EXPECT_EQ(tools.numIntWithData(std::vector<std::uint8_t>{1, 2, 3, 4, 5}), 0);
    EXPECT_TRUE(log.contains("more than an integer"));

    EXPECT_EQ(SVToolManager::intToData(0x12345678), (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(SVToolManager::intToData(-1), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(SVToolManagerFiles, MicrophoneIsGrantedOnTheMainLoop) {
    std::optional<std::pair<bool, std::int64_t>> answer;
    SVToolManager::sharedInstance().authorMicphone(
        [&](bool granted, std::int64_t status) { answer = std::pair(granted, status); });
    EXPECT_FALSE(answer);
    context.loop.runUntilIdle();
    EXPECT_EQ(answer, std::pair(true, std::int64_t{3}));
    EXPECT_TRUE(SVToolManager::sharedInstance().isAuthMicphone());
}

} // namespace
