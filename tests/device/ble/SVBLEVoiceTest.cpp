#include "BleTestBed.h"
#include "core/SVLanguageManager.h"
#include "platform/foundation/FileHandle.h"
#include "support/DeviceVoice.h"
#include "support/RecordedVoice.h"
#include "voice/SVWebApiAsrService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using bletest::Bytes;
using devicesim::DeviceVoice;

struct Batch {
    bool recording;
    Bytes bytes;
};

// A ready regular mouse, the recogniser's PCM file open and the facade's sink recording every batch.
struct VoiceBed : bletest::TestBed {
    devicesim::SimulatedBleMouse& mouse = connect();
    std::string path = context.paths().temporary() + "/recording.pcm";
    std::vector<Batch> batches;

    VoiceBed() {
        SVWebApiAsrService::sharedInstance().setFileHandle(
            platform::FileHandle::openForAppending(path, 0600));
        SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
            [this](bool recording, const Bytes& bytes) {
                batches.push_back({recording, bytes});
            });
    }
    std::vector<std::int16_t> written() const { return devicesim::readPcmSamples(path); }
    Bytes handedOver() const { return devicesim::joinedBatches(batches); }
    void value(const Bytes& bytes) { commands().eventTypeConvertDataToHexStr(bytes, {}); }
};

TEST(SVBLEVoice, ARecordingFromTheSimulatedMouseReachesTheFileAndTheSink) {
    VoiceBed bed;
    bed.commands().setPressType(33);
    // 1050 bytes of codes: ten whole blocks and a rest of 50 that belongs to the recording as much.
    const auto stream = bed.mouse.streamVoice(DeviceVoice::speech(2100), 20);
    bed.settle();
    EXPECT_EQ(bed.voice.codes, (std::vector<std::int64_t>{33, 33}));
    EXPECT_EQ(bed.written(), stream.pcm);
    EXPECT_EQ(bed.handedOver(), stream.batches);
    ASSERT_FALSE(bed.batches.empty());
    EXPECT_FALSE(bed.batches.back().recording);
    for (std::size_t k = 0; k + 1 < bed.batches.size(); ++k)
        EXPECT_TRUE(bed.batches[k].recording);
    EXPECT_FALSE(bed.commands().isStartVoice());
}

TEST(SVBLEVoice, TwentyByteValuesAreDecodedEveryFifthAndBatchedByTheThreshold) {
    VoiceBed bed;
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    const auto stream = DeviceVoice::bluetooth(DeviceVoice::speech(4000), 20);
    for (std::size_t k = 0; k < 4; ++k)
        bed.value(stream.frames[k]);
    EXPECT_TRUE(bed.written().empty());
    bed.value(stream.frames[4]);
    EXPECT_EQ(bed.written().size(), 200u);
    for (std::size_t k = 5; k < 64; ++k)
        bed.value(stream.frames[k]);
    EXPECT_TRUE(bed.batches.empty());
    bed.value(stream.frames[64]); // 1300 bytes: the first batch of at least 1280
    ASSERT_EQ(bed.batches.size(), 1u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 1300u);
    EXPECT_TRUE(bed.batches[0].recording);
}

TEST(SVBLEVoice, ALongValueIsDecodedInWholeBlocksAndTheRestKept) {
    VoiceBed bed;
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    const auto stream = DeviceVoice::bluetooth(DeviceVoice::speech(480), 120);
    bed.value(stream.frames[0]);
    EXPECT_EQ(bed.written().size(), 200u);
    EXPECT_EQ(bed.commands().audioData().size(), 20u);
    EXPECT_EQ(bed.commands().encodeData().size(), 100u);
    bed.value(stream.frames[1]);
    // The kept 20 bytes start the next block: the decoder stays on the stream.
    EXPECT_EQ(bed.written(), std::vector<std::int16_t>(stream.pcm.begin(), stream.pcm.begin() + 400));
    EXPECT_EQ(bed.commands().audioData().size(), 40u);
}

TEST(SVBLEVoice, TheLanguagesFormatSizeSetsTheBatch) {
    VoiceBed bed;
    SVLanguageManager::sharedInstance().setAudioLanguageArr(
        nlohmann::ordered_json::array({{{"name", "x"}, {"formatSize", {{"adpcm", "300"}}}}}));
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    const auto stream = DeviceVoice::bluetooth(DeviceVoice::speech(1200), 100);
    for (std::size_t k = 0; k < 3; ++k)
        bed.value(stream.frames[k]);
    ASSERT_EQ(bed.batches.size(), 1u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 300u);
}

TEST(SVBLEVoice, AudioOutsideARecordingIsDroppedAndAVoiceStartBeginsAfresh) {
    VoiceBed bed;
    bed.value(Bytes(100, 0x77));
    EXPECT_TRUE(bed.written().empty());
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    bed.value(Bytes(60, 0x77));
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    EXPECT_TRUE(bed.commands().audioData().empty());
    EXPECT_TRUE(bed.commands().isStartVoice());
}

TEST(SVBLEVoice, AudioThatLooksLikeAFrameIsTakenAsOne) {
    VoiceBed bed;
    bed.mouse.sendFrame(0x5A);
    bed.settle();
    bed.received(bed.mouse);
    bed.value({0x4D, 0x12, 0x34, 0x4C});
    EXPECT_TRUE(bed.commands().audioData().empty());
    EXPECT_EQ(bed.received(bed.mouse), std::vector<std::string>{"4D 04 10 4C"});
}

} // namespace
