// The voice audio the mouse streams through the receiver: the start and end events, the packets of every
// chip family, their decoding and the batches handed to the audio sink.
#include "core/SVLanguageManager.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/audio/ImaAdpcm.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/FileHandle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVWebApiAsrService.h"

#include <algorithm>
#include <array>

namespace {

using devicestate::record;
using devicestate::store;

constexpr std::size_t kDefaultBatchSize = 1280;
// The largest block any receiver sends decodes to 248 samples; every block is decoded into this buffer.
constexpr std::size_t kMaxBlockSamples = 248;
// The largest chip-plan-6 packet, header included.
constexpr std::size_t kMaxPlan6Packet = 128;
constexpr std::size_t kDescrambleTableSize = 104;

struct ReceiverId {
    std::uint16_t vid;
    std::uint16_t pid;
};

bool isReceiver(std::initializer_list<ReceiverId> ids) {
    const auto& link = HIDDevice::sharedManager();
    return std::any_of(ids.begin(), ids.end(), [&](const ReceiverId& id) {
        return link.currentVid() == id.vid && link.currentPid() == id.pid;
    });
}

std::span<const std::uint8_t> asBytes(std::span<const std::int16_t> samples) {
    return {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()};
}

// Chip plan 6: how many collected bytes one packet decodes from (a header and its codes), how many samples
// they give, and whether they are descrambled first, by receiver and firmware number.
struct Plan6Row {
    bool shortPacketReceivers; // 0x248A:0x60AB, 0x62AB, 0x65AB
    std::int64_t firmwareFrom;
    std::int64_t firmwareTo;
    std::size_t bytes;
    std::size_t samples;
    bool descrambled;
};

constexpr Plan6Row kPlan6Rows[] = {
    {true, INT64_MIN, 22, 32, 56, false},   {true, 23, INT64_MAX, 32, 56, true},
    {false, INT64_MIN, 11, 64, 120, false}, {false, 12, 21, 128, 248, false},
    {false, 22, 22, 100, 192, false},       {false, 23, INT64_MAX, 100, 192, true},
};

const Plan6Row& plan6Row() {
    const bool shortPackets = isReceiver({{0x248A, 0x60AB}, {0x248A, 0x62AB}, {0x248A, 0x65AB}});
    const std::int64_t firmware = platform::integerValue(record().firmwareVersion());
    const auto* row = std::find_if(std::begin(kPlan6Rows), std::end(kPlan6Rows), [&](const Plan6Row& r) {
        return r.shortPacketReceivers == shortPackets && firmware >= r.firmwareFrom &&
               firmware <= r.firmwareTo;
    });
    return *row;
}

std::array<std::uint8_t, kDescrambleTableSize> descrambleTable() {
    // A deployment setting of 208 hexadecimal digits; anything else leaves the packets as they are.
    std::array<std::uint8_t, kDescrambleTableSize> table{};
    auto& config = platform::Context::current().config();
    if (!config.has("voiceDescrambleTable")) return table;
    const std::string digits = config.value("voiceDescrambleTable");
    if (digits.size() != table.size() * 2) return table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto value = std::strtoul(digits.substr(i * 2, 2).c_str(), nullptr, 16);
        table[i] = static_cast<std::uint8_t>(value);
    }
    return table;
}

} // namespace

void SVHidCommandManager::descrambleVoicePacket(std::span<const std::uint8_t> source,
                                                std::span<std::uint8_t> destination) {
    const auto table = descrambleTable();
    const std::size_t count = std::min({source.size(), destination.size(), table.size()});
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = source[i] ^ table[i];
}

std::size_t SVHidCommandManager::voiceBatchSize() {
    auto& languages = SVLanguageManager::sharedInstance();
    const auto& list = languages.audioLanguageArr();
    const auto index = languages.audioLanguageIndex();
    if (!list.is_array() || index >= list.size()) return kDefaultBatchSize;
    const auto& entry = list[index];
    if (!entry.is_object() || !entry.contains("formatSize") || !entry["formatSize"].is_object())
        return kDefaultBatchSize;
    const auto& format = entry["formatSize"];
    if (!format.contains("adpcm")) return kDefaultBatchSize;
    const auto& adpcm = format["adpcm"];
    const std::int64_t size = adpcm.is_number_integer() ? adpcm.get<std::int64_t>()
                              : adpcm.is_string()       ? platform::integerValue(adpcm.get<std::string>())
                                                        : 0;
    return size > 0 ? static_cast<std::size_t>(size) : kDefaultBatchSize;
}

void SVHidCommandManager::beginVoice() {
    isStartVoice_ = true;
    // One recording never mixes into the next, and takes the batch size of the language chosen now.
    audioData_.clear();
    encodeData_.clear();
    batchSize_ = 0;
}

void SVHidCommandManager::handOverBatch(bool stillRecording) {
    // The batch leaves the buffer before the sink runs, so a sink that ends the recording (and with it
    // this buffer's use) never touches what it is reading.
    const std::vector<std::uint8_t> batch = std::exchange(encodeData_, {});
    if (const auto& sink = SVMouseCommandManager::sharedInstance().sendVoiceDataBlock())
        sink(stillRecording, batch);
}

void SVHidCommandManager::deliverVoiceBlock(std::span<const std::uint8_t> pcm,
                                            std::span<const std::uint8_t> batch) {
    // A recording that cannot be written still reaches the recogniser.
    if (auto* file = SVWebApiAsrService::sharedInstance().fileHandle()) (void)file->write(pcm);
    encodeData_.insert(encodeData_.end(), batch.begin(), batch.end());
    // Read once per recording: the language list is JSON, too slow to walk for every voice packet.
    if (!batchSize_) batchSize_ = voiceBatchSize();
    if (encodeData_.size() >= batchSize_) handOverBatch(isStartVoice_);
}

void SVHidCommandManager::decodeWholeBlocks(std::size_t blockSize, VoiceBatch batch,
                                            const BlockDecoder& decode) {
    std::size_t used = 0;
    while (audioData_.size() - used >= blockSize) {
        const std::span<const std::uint8_t> block(audioData_.data() + used, blockSize);
        std::array<std::int16_t, kMaxBlockSamples * 2> samples{};
        const std::size_t count = decode(block, samples);
        used += blockSize;
        const auto pcm = asBytes(std::span(samples).first(count));
        deliverVoiceBlock(pcm, batch == VoiceBatch::codes ? block : pcm);
    }
    audioData_.erase(audioData_.begin(), audioData_.begin() + static_cast<std::ptrdiff_t>(used));
}

void SVHidCommandManager::handleTelinkVoiceStart(const HidFrameReader&) {
    beginVoice();
}

void SVHidCommandManager::handleTelinkVoiceEnd(const HidFrameReader&) {
    isStartVoice_ = false;
    handOverBatch(false);
    invalidateCheckVoiceTimer();
}

bool SVHidCommandManager::voiceFromMicrophone() {
    // The computer's microphone records; the device's events only say that the voice key moved.
    if (!SVMouseCommandManager::sharedInstance().isFromMicData()) return false;
    SVAudioMonitorService::sharedInstance().hidCallbackType(pressType_);
    return true;
}

void SVHidCommandManager::handleFourDVoiceStart(const HidFrameReader&) {
    invalidateTimer();
    if (voiceFromMicrophone()) return;
    adpcmResetState(msg);
    beginVoice();
}

void SVHidCommandManager::handleFourDVoiceEnd(const HidFrameReader&) {
    startTimer();
    if (voiceFromMicrophone()) return;
    isStartVoice_ = false;
    handOverBatch(false);
}

void SVHidCommandManager::handleFourDVoicePacket(const HidFrameReader& frame) {
    if (!isStartVoice_) return;
    constexpr std::size_t kCodes = 50;
    if (!frame.require(6 + kCodes, "a voice packet")) return;
    lastNum_ = frame.le16(4);
    const auto codes = frame.range(6, kCodes);
    audioData_.insert(audioData_.end(), codes.begin(), codes.end());
    // The ADPCM bytes themselves are the batch: the recogniser of these receivers takes them undecoded.
    decodeWholeBlocks(kCodes, VoiceBatch::codes,
                      [this](std::span<const std::uint8_t> block, std::span<std::int16_t> out) {
                          return adpcmDecode(msg, block, out.first(block.size() * 2));
                      });
}

void SVHidCommandManager::handlePlan7VoicePacket(const HidFrameReader& frame) {
    if (!isStartVoice_) return;
    if (!frame.require(8, "a voice packet")) return;
    store().setSamplingRate(frame.at(3) & 0x80 ? 1 : 0);
    const auto codes = frame.from(7);
    audioData_.insert(audioData_.end(), codes.begin(), codes.end());
    const std::size_t blockSize = isReceiver({{0x248A, 0x68AC}}) ? 114 : 57;
    const auto predictor = static_cast<std::int16_t>(frame.be16(5));
    const std::uint8_t stepIndex = frame.at(4);
    // Every whole block is decoded and the rest kept, so a packet of another length never stalls the stream.
    decodeWholeBlocks(blockSize, VoiceBatch::pcm,
                      [&](std::span<const std::uint8_t> block, std::span<std::int16_t> out) {
                          imaSetDecoderState(predictor, stepIndex);
                          return imaDecodeHighNibbleFirst(out, block);
                      });
}

void SVHidCommandManager::handlePlan6VoicePacket(const HidFrameReader& frame) {
    if (!isStartVoice_) {
        platform::Log::write("self.isStartVoice=0");
        SVAudioMonitorService::sharedInstance().setHadStart(false);
        sendCloseMicData();
        return;
    }
    const auto data = frame.from(1);
    if (isReceiver({{0x248A, 0x64AB}})) {
        // This receiver's packets are already PCM.
        deliverVoiceBlock(data, data);
        return;
    }
    audioData_.insert(audioData_.end(), data.begin(), data.end());
    const Plan6Row& row = plan6Row();
    // A packet is decoded once all of it is there; the bytes after it in the last report are padding.
    if (audioData_.size() < row.bytes) return;
    std::array<std::uint8_t, kMaxPlan6Packet> buffer{};
    const auto packet = std::span(buffer).first(row.bytes);
    std::copy_n(audioData_.begin(), row.bytes, packet.begin());
    if (row.descrambled) descrambleVoicePacket(packet, packet);
    std::array<std::int16_t, kMaxBlockSamples> samples{};
    const std::size_t count = adpcmDecodePacket(packet, std::span(samples).first(row.samples));
    const auto pcm = asBytes(std::span(samples).first(count));
    deliverVoiceBlock(pcm, pcm);
    audioData_.clear();
}

void SVHidCommandManager::handlePlan4VoicePacket(const HidFrameReader& frame) {
    if (!isStartVoice_) {
        if (SVAudioMonitorService::sharedInstance().hadStart()) sendCloseMicData();
        return;
    }
    std::size_t offset = 0;
    std::size_t size = 0;
    if (isReceiver({{0x3151, 0x11AB}, {0x3151, 0x13AB}})) {
        if (!frame.require(5, "a voice packet")) return;
        imaSetDecoderState(static_cast<std::int16_t>(frame.le16(3)), frame.at(2));
        lastNum_ = frame.at(1) >> 3;
        offset = 5;
        size = 96;
    } else if (isReceiver({{0x3151, 0x12AB}})) {
        if (plan4DroppedByte_ == 0) imaSetDecoderState(0, 0);
        offset = 1;
        size = 31;
    } else if (frame.size() > 1 && frame.at(1) != 0) {
        offset = 2;
        size = 50;
    } else {
        if (!frame.require(6, "a voice packet")) return;
        imaSetDecoderState(static_cast<std::int16_t>(frame.le16(4)), frame.at(3));
        offset = 6;
        size = 46;
    }
    // The frame may be shorter than its row: only what it holds is collected.
    const auto codes = frame.range(offset, size);
    audioData_.insert(audioData_.end(), codes.begin(), codes.end());
    decodeWholeBlocks(size, VoiceBatch::pcm,
                      [](std::span<const std::uint8_t> block, std::span<std::int16_t> out) {
                          return imaDecodeHighNibbleFirst(out, block);
                      });
}

void SVHidCommandManager::handleVoiceData(std::span<const std::uint8_t> data) {
    audioData_.insert(audioData_.end(), data.begin(), data.end());
    if (audioData_.size() < kDefaultBatchSize && isStartVoice_) return;
    const std::vector<std::uint8_t> batch = std::exchange(audioData_, {});
    if (const auto& sink = SVMouseCommandManager::sharedInstance().sendVoiceDataBlock())
        sink(isStartVoice_, batch);
}
