#include "ReceiverTestBed.h"
#include "core/SVLanguageManager.h"
#include "device/audio/ImaAdpcm.h"
#include "platform/foundation/FileHandle.h"
#include "support/DeviceVoice.h"
#include "support/RecordedVoice.h"
#include "voice/SVWebApiAsrService.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using devicesim::DeviceVoice;
using devicesim::VoiceStream;
using receivertest::ReceiverAt;
using receivertest::TestBed;

struct Batch {
    bool recording;
    Bytes bytes;
};

// One recording's surroundings: the receiver, the chip plan, the recording file and the sink.
struct VoiceBed {
    platform::TestContext context;
    receivertest::RecordingVoice& monitor =
        context.setShared<SVAudioMonitorService>(std::make_unique<receivertest::RecordingVoice>());
    std::string path;
    std::vector<Batch> batches;
    std::vector<std::string> logLines;
    platform::Log::Sink previousSink;

    VoiceBed(std::int64_t vid, std::int64_t pid, std::int64_t plan, const std::string& firmware = "") {
        context.setShared<HIDDevice>(std::make_unique<ReceiverAt>(vid, pid));
        SVUserInfoData::sharedInstance().setChipPlan(plan);
        // Receivers without key setting take the voice from the microphone.
        SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
        SVUserInfoData::sharedInstance().mouseInfoItem().setFirmwareVersion(firmware);
        path =
            testing::TempDir() + "/voice-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pcm";
        std::filesystem::remove(path);
        SVWebApiAsrService::sharedInstance().setFileHandle(
            platform::FileHandle::openForAppending(path, 0600));
        SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
            [this](bool recording, const Bytes& bytes) {
                batches.push_back({recording, bytes});
            });
        previousSink = platform::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    ~VoiceBed() {
        platform::Log::setSink(previousSink);
        std::filesystem::remove(path);
    }

    SVHidCommandManager& commands() { return SVHidCommandManager::sharedInstance(); }
    void parse(const Bytes& frame) { commands().eventTypeConvertDataToHexStr(frame, nullptr); }
    void parseAll(const VoiceStream& stream) {
        for (const auto& frame : stream.frames)
            parse(frame);
    }
    // A chip-plan-7 recording started and its first `count` packets received.
    VoiceStream plan7Recording(std::size_t count) {
        VoiceStream stream = DeviceVoice::plan7(DeviceVoice::speech(16000), 57, true);
        parse(DeviceFrames::telink(7, 0x62));
        for (std::size_t k = 0; k < count; ++k)
            parse(stream.frames[k]);
        return stream;
    }
    std::vector<std::int16_t> written() const { return devicesim::readPcmSamples(path); }
    Bytes handedOver() const { return devicesim::joinedBatches(batches); }
};

struct VoiceCase {
    const char* name;
    std::int64_t vid, pid, plan;
    const char* firmware;
    std::function<VoiceStream(std::span<const std::int16_t>)> stream;
    Bytes start, end; // empty: the microphone commands start and end
};

const auto kSpeech = DeviceVoice::speech(16000);

const VoiceCase kVoiceCases[] = {
    {"FourD", 0x3151, 0x22AB, 2, "", DeviceVoice::fourD, DeviceFrames::fourD(0x5A, 0),
     DeviceFrames::fourD(0x00, 0)},
    {"Plan7", 0x248A, 0x67AC, 7, "", [](auto s) { return DeviceVoice::plan7(s, 57, true); },
     DeviceFrames::telink(7, 0x62), DeviceFrames::telink(7, 0x63)},
    {"Plan7TwoPacketBlocks", 0x248A, 0x68AC, 7, "", [](auto s) { return DeviceVoice::plan7(s, 114, true); },
     DeviceFrames::telink(7, 0x62), DeviceFrames::telink(7, 0x63)},
    {"Plan6ShortPackets", 0x248A, 0x60AB, 6, "20", [](auto s) { return DeviceVoice::plan6(s, 32); },
     DeviceFrames::telink(6, 0x62), DeviceFrames::telink(6, 0x63)},
    {"Plan6ShortPacketsDescrambled", 0x248A, 0x62AB, 6, "23",
     [](auto s) { return DeviceVoice::plan6(s, 32); }, DeviceFrames::telink(6, 0x62),
     DeviceFrames::telink(6, 0x63)},
    {"Plan6Firmware11", 0x248A, 0x61AB, 6, "11", [](auto s) { return DeviceVoice::plan6(s, 64); },
     DeviceFrames::telink(6, 0x62), DeviceFrames::telink(6, 0x63)},
    {"Plan6Firmware12", 0x248A, 0x61AB, 6, "12", [](auto s) { return DeviceVoice::plan6(s, 128); },
     DeviceFrames::telink(6, 0x62), DeviceFrames::telink(6, 0x63)},
    {"Plan6Firmware22", 0x248A, 0x61AB, 6, "22", [](auto s) { return DeviceVoice::plan6(s, 100); },
     DeviceFrames::telink(6, 0x62), DeviceFrames::telink(6, 0x63)},
    {"Plan6Firmware23", 0x248A, 0x61AB, 6, "23", [](auto s) { return DeviceVoice::plan6(s, 100); },
     DeviceFrames::telink(6, 0x62), DeviceFrames::telink(6, 0x63)},
    {"Plan6Pcm", 0x248A, 0x64AB, 6, "", DeviceVoice::plan6Pcm, DeviceFrames::telink(6, 0x62),
     DeviceFrames::telink(6, 0x63)},
    {"Plan4", 0x3151, 0x10AB, 4, "", [](auto s) { return DeviceVoice::plan4(s, false); }, {}, {}},
    {"Plan4HeaderEveryPacket",
     0x3151,
     0x11AB,
     4,
     "",
     [](auto s) { return DeviceVoice::plan4(s, true); },
     {},
     {}},
};

class EachVoiceFamily : public testing::TestWithParam<VoiceCase> {};

TEST_P(EachVoiceFamily, TheRecordingAndTheBatchesHoldTheDecodedStream) {
    const VoiceCase& c = GetParam();
    VoiceBed bed(c.vid, c.pid, c.plan, c.firmware);
    const VoiceStream stream = c.stream(kSpeech);
    ASSERT_GT(stream.frames.size(), 20u);

    c.start.empty() ? bed.commands().sendOpenMicData() : bed.parse(c.start);
    ASSERT_TRUE(bed.commands().isStartVoice());
    bed.parseAll(stream);
    c.end.empty() ? bed.commands().sendCloseMicData() : bed.parse(c.end);

    EXPECT_FALSE(bed.commands().isStartVoice());
    EXPECT_EQ(bed.written(), stream.pcm);
    EXPECT_EQ(bed.handedOver(), stream.batches);
    ASSERT_GE(bed.batches.size(), 2u);
    for (std::size_t k = 0; k + 1 < bed.batches.size(); ++k) {
        EXPECT_TRUE(bed.batches[k].recording);
        EXPECT_GE(bed.batches[k].bytes.size(), 1280u);
        // A batch goes as soon as it is full: less than one block more than the batch size.
        EXPECT_LT(bed.batches[k].bytes.size(), 1280u + 496u);
    }
    EXPECT_FALSE(bed.batches.back().recording);
    EXPECT_TRUE(bed.commands().encodeData().empty());
}

INSTANTIATE_TEST_SUITE_P(Voice, EachVoiceFamily, testing::ValuesIn(kVoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceBatches, SixPacketsOfAnOrdinaryReceiverMakeTheFirstBatch) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    const VoiceStream stream = bed.plan7Recording(5);
    EXPECT_TRUE(bed.batches.empty());
    bed.parse(stream.frames[5]);
    ASSERT_EQ(bed.batches.size(), 1u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 1368u);
    EXPECT_EQ(SVUserInfoData::sharedInstance().samplingRate(), 1);
}

TEST(VoiceBatches, TheDictationLanguageSetsTheBatchSize) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    SVLanguageManager::sharedInstance().setAudioLanguageArr(
        nlohmann::ordered_json::array({{{"name", "x"}, {"formatSize", {{"adpcm", 2560}}}}}));
    bed.plan7Recording(40);
    ASSERT_FALSE(bed.batches.empty());
    EXPECT_GE(bed.batches[0].bytes.size(), 2560u);
    EXPECT_LT(bed.batches[0].bytes.size(), 2560u + 228u);
}

TEST(VoiceBatches, ALanguageChosenDuringARecordingSetsTheBatchSizeOfTheNext) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    const VoiceStream stream = bed.plan7Recording(5);
    SVLanguageManager::sharedInstance().setAudioLanguageArr(
        nlohmann::ordered_json::array({{{"name", "x"}, {"formatSize", {{"adpcm", 2560}}}}}));
    bed.parse(stream.frames[5]);
    ASSERT_EQ(bed.batches.size(), 1u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 1368u) << "the running recording keeps its size";
    bed.parse(DeviceFrames::telink(7, 0x63));
    bed.batches.clear();
    bed.plan7Recording(40);
    ASSERT_FALSE(bed.batches.empty());
    EXPECT_GE(bed.batches[0].bytes.size(), 2560u);
}

TEST(VoiceBatches, TheEndHandsOverTheRestAndTheNextRecordingStartsEmpty) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    bed.plan7Recording(9);
    ASSERT_EQ(bed.commands().encodeData().size(), 3 * 228u);
    bed.parse(DeviceFrames::telink(7, 0x63));
    ASSERT_EQ(bed.batches.size(), 2u);
    EXPECT_FALSE(bed.batches[1].recording);
    EXPECT_EQ(bed.batches[1].bytes.size(), 3 * 228u);
    EXPECT_TRUE(bed.commands().encodeData().empty());
}

TEST(VoiceBatches, APartBlockLeftFromOneRecordingNeverMixesIntoTheNext) {
    VoiceBed bed(0x248A, 0x68AC, 7);
    const VoiceStream stream = DeviceVoice::plan7(kSpeech, 114, true);
    bed.parse(DeviceFrames::telink(7, 0x62));
    bed.parse(stream.frames[0]); // half a block
    bed.parse(DeviceFrames::telink(7, 0x63));
    bed.parse(DeviceFrames::telink(7, 0x62));
    EXPECT_TRUE(bed.commands().audioData().empty());
    bed.parse(stream.frames[0]);
    EXPECT_EQ(bed.written().size(), 0u) << "a first packet of a two-packet block decodes nothing";
    bed.parse(stream.frames[1]);
    EXPECT_EQ(bed.written().size(), 228u);
}

TEST(VoiceBatches, APacketOfAnotherLengthKeepsTheRestForTheNextBlock) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    bed.parse(DeviceFrames::telink(7, 0x62));
    Bytes longer = {0xA5, 0, 0, 0x80, 0, 0, 0};
    longer.resize(7 + 57 + 20, 0x11);
    bed.parse(longer);
    EXPECT_EQ(bed.written().size(), 114u);
    EXPECT_EQ(bed.commands().audioData().size(), 20u);
    bed.parse(longer);
    EXPECT_EQ(bed.written().size(), 228u);
    EXPECT_EQ(bed.commands().audioData().size(), 40u);
}

TEST(VoiceBatches, ThePredictorOfAPlan7PacketIsBigEndian) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    bed.parse(DeviceFrames::telink(7, 0x62));
    Bytes packet = {0xA5, 0, 0, 0x00, 0, 0x12, 0x80};
    packet.resize(7 + 57, 0x00);
    bed.parse(packet);
    ASSERT_FALSE(bed.written().empty());
    EXPECT_EQ(bed.written()[0], 4736);
    EXPECT_EQ(SVUserInfoData::sharedInstance().samplingRate(), 0);
}

TEST(VoiceBatches, WithoutASinkTheBatchesAreDroppedAndTheRecordingKept) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(nullptr);
    const VoiceStream stream = bed.plan7Recording(0);
    bed.parseAll(stream);
    bed.parse(DeviceFrames::telink(7, 0x63));
    EXPECT_EQ(bed.written(), stream.pcm);
    EXPECT_TRUE(bed.commands().encodeData().empty());
}

TEST(VoiceBatches, ASinkThatEndsTheRecordingDoesNotDisturbTheBuffer) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock([&](bool recording, const Bytes& bytes) {
        bed.batches.push_back({recording, bytes});
        if (recording) bed.parse(DeviceFrames::telink(7, 0x63));
    });
    bed.plan7Recording(6);
    ASSERT_EQ(bed.batches.size(), 2u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 1368u);
    EXPECT_TRUE(bed.batches[1].bytes.empty()) << "the batch had left the buffer before the sink ran";
    EXPECT_FALSE(bed.commands().isStartVoice());
}

TEST(VoicePackets, Plan6OutsideARecordingTellsTheDeviceToStop) {
    VoiceBed bed(0x248A, 0x60AB, 6, "20");
    bed.monitor.setHadStart(true);
    bed.parse(DeviceVoice::plan6(kSpeech, 32).frames[0]);
    EXPECT_FALSE(bed.monitor.hadStart());
    EXPECT_NE(std::find(bed.logLines.begin(), bed.logLines.end(), "self.isStartVoice=0"), bed.logLines.end());
    EXPECT_TRUE(bed.written().empty());
}

TEST(VoicePackets, Plan6DescramblesWithTheDeploymentTable) {
    VoiceBed bed(0x248A, 0x61AB, 6, "23");
    // Byte 0 of the table flips the predictor's low byte.
    std::string table(208, '0');
    table[0] = '0';
    table[1] = '5';
    bed.context.config().set("voiceDescrambleTable", table);
    bed.parse(DeviceFrames::telink(6, 0x62));
    Bytes packet = {0x1B, 0x05, 0x00, 0x00, 0x00};
    packet.resize(33, 0);
    for (int k = 0; k < 4; ++k)
        bed.parse(packet);
    ASSERT_EQ(bed.written().size(), 192u);
    EXPECT_EQ(bed.written()[0], 0) << "0x05 XOR 0x05 is a predictor of 0 and code 0 moves it by 0";
}

TEST(VoicePackets, Plan2DecoderStateStartsAgainAtEachVoiceStart) {
    VoiceBed bed(0x3151, 0x22AB, 2);
    const VoiceStream stream = DeviceVoice::fourD(kSpeech);
    bed.parse(DeviceFrames::fourD(0x5A, 0));
    for (int k = 0; k < 3; ++k)
        bed.parse(stream.frames[k]);
    EXPECT_EQ(bed.commands().lastNum(), 2);
    EXPECT_NE(bed.commands().msg.valprev, 0);
    bed.parse(DeviceFrames::fourD(0x00, 0));
    bed.parse(DeviceFrames::fourD(0x5A, 0));
    EXPECT_EQ(bed.commands().msg.valprev, 0);
    EXPECT_EQ(bed.commands().msg.index, 0);
    EXPECT_TRUE(bed.commands().encodeData().empty());
}

TEST(VoicePackets, FromTheMicrophoneThe4DEventsOnlyHandOnThePressCode) {
    VoiceBed bed(0x3151, 0x22AB, 2);
    SVMouseCommandManager::sharedInstance().setIsFromMicData(true);
    bed.commands().setPressType(35);
    bed.commands().encodeData() = {1, 2, 3};
    bed.parse(DeviceFrames::fourD(0x5A, 0));
    EXPECT_EQ(bed.monitor.codes, (std::vector<std::int64_t>{35}));
    EXPECT_FALSE(bed.commands().isStartVoice());
    EXPECT_EQ(bed.commands().encodeData().size(), 3u);
    bed.parse(DeviceFrames::fourD(0x00, 0));
    EXPECT_EQ(bed.monitor.codes, (std::vector<std::int64_t>{35, 35}));
}

TEST(VoicePackets, PacketsOutsideARecordingAreDropped) {
    for (const auto& [vid, pid, plan, frame] :
         {std::tuple{0x3151, 0x22AB, 2, DeviceVoice::fourD(kSpeech).frames[0]},
          std::tuple{0x248A, 0x67AC, 7, DeviceVoice::plan7(kSpeech, 57, true).frames[0]},
          std::tuple{0x3151, 0x10AB, 4, DeviceVoice::plan4(kSpeech, false).frames[0]}}) {
        VoiceBed bed(vid, pid, plan);
        bed.parse(frame);
        EXPECT_TRUE(bed.written().empty()) << plan;
        EXPECT_TRUE(bed.commands().audioData().empty()) << plan;
    }
}

TEST(VoicePackets, ShortPacketsAreDroppedOrReadOnlyAsFarAsTheyGo) {
    const std::vector<std::tuple<int, int, int, Bytes>> cases = {
        {0x3151, 0x22AB, 2, {0x0D, 0x5A, 0x3F, 0x02, 0x01}},
        {0x248A, 0x67AC, 7, {0xA5, 0x00, 0x00}},
        {0x248A, 0x61AB, 6, {0x1B}},
        {0x3151, 0x10AB, 4, {0x1B, 0x00, 0x00}},
        {0x3151, 0x11AB, 4, {0x1B, 0x08}},
        {0x3151, 0x10AB, 4, {0x1B, 0x07, 0x12}},
    };
    for (const auto& [vid, pid, plan, frame] : cases) {
        VoiceBed bed(vid, pid, plan, "22");
        if (plan == 2)
            bed.parse(DeviceFrames::fourD(0x5A, 0));
        else
            bed.commands().sendOpenMicData();
        bed.parse(frame);
        EXPECT_TRUE(bed.written().empty()) << plan;
        EXPECT_LE(bed.commands().audioData().size(), frame.size()) << plan;
    }
}

TEST(VoicePackets, TheSeparateVoiceInterfaceHandsOverWholeBatches) {
    VoiceBed bed(0x248A, 0x67AC, 7);
    bed.commands().setIsStartVoice(true);
    bed.commands().handleVoiceData(Bytes(1000, 1));
    EXPECT_TRUE(bed.batches.empty());
    bed.commands().handleVoiceData(Bytes(400, 2));
    ASSERT_EQ(bed.batches.size(), 1u);
    EXPECT_EQ(bed.batches[0].bytes.size(), 1400u);
    EXPECT_TRUE(bed.commands().audioData().empty());
}

TEST(VoiceThroughTheReceiver, ASimulatedMouseStreamsARecordingThroughTheLink) {
    TestBed bed;
    auto& receiver = bed.open(0x248A, 0x60AB);
    bed.user().setIsSupportKeySetting(true);
    bed.item().setFirmwareVersion(std::string("20"));
    const std::string path = testing::TempDir() + "/voice-through-the-link.pcm";
    std::filesystem::remove(path);
    SVWebApiAsrService::sharedInstance().setFileHandle(platform::FileHandle::openForAppending(path, 0600));
    Bytes handed;
    SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
        [&](bool, const Bytes& bytes) { handed.insert(handed.end(), bytes.begin(), bytes.end()); });

    const VoiceStream stream = DeviceVoice::plan6(DeviceVoice::speech(8000), 32);
    receiver.sendInputReport(0, DeviceFrames::telink(6, 0x62));
    for (const auto& frame : stream.frames)
        receiver.sendInputReport(0, frame);
    receiver.sendInputReport(0, DeviceFrames::telink(6, 0x63));
    bed.settle();

    EXPECT_EQ(handed, stream.batches);
    SVWebApiAsrService::sharedInstance().setFileHandle(nullptr);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), stream.batches);
    std::filesystem::remove(path);
}

TEST(VoicePackets, AChipPlan4PacketOfItsFirstByteAloneIsDroppedWithALine) {
    TestBed bed;
    bed.open(0x3151, 0x10AB);
    bed.commands.setIsStartVoice(true);
    bed.parse({0x1B});
    EXPECT_TRUE(bed.commands.audioData().empty());
    ASSERT_EQ(bed.logLines.size(), 1u);
    EXPECT_NE(bed.logLines[0].find("voice packet"), std::string::npos) << bed.logLines[0];
}

} // namespace
