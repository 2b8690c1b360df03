// The voice audio the mouse streams over Bluetooth LE: IMA ADPCM in plain notifications between the voice
// start and end frames, decoded in 100-byte blocks into the recogniser's PCM file and handed, still
// ADPCM, in batches to the audio sink.
#include "device/SVMouseCommandManager.h"
#include "device/ble/BleFrameReader.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/FileHandle.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVWebApiAsrService.h"

#include <array>
#include <utility>

namespace {

constexpr std::size_t kBlockBytes = 100;

} // namespace

void SVBLEMouseCommandManager::handleVoiceStart(const BleFrameReader&) {
    isStartVoice_ = true;
    SVAudioMonitorService::sharedInstance().hidCallbackType(pressType_);
    adpcmResetState(state_);
    audioData_.clear();
    encodeData_.clear();
}

void SVBLEMouseCommandManager::handleVoiceEnd(const BleFrameReader&) {
    isStartVoice_ = false;
    // The bytes short of a whole block are the end of the recording, not noise: they go out with it.
    decodeVoice(audioData_);
    audioData_.clear();
    handOverBatch(false);
    SVAudioMonitorService::sharedInstance().hidCallbackType(pressType_);
}

void SVBLEMouseCommandManager::handleVoiceData(std::span<const std::uint8_t> data) {
    if (!isStartVoice_) return;
    audioData_.insert(audioData_.end(), data.begin(), data.end());
    // Whole blocks only, the rest kept for the next value: the decoder state runs on unbroken.
    std::size_t used = 0;
    for (; audioData_.size() - used >= kBlockBytes; used += kBlockBytes) {
        decodeVoice(std::span(audioData_).subspan(used, kBlockBytes));
        if (encodeData_.size() >= SVHidCommandManager::voiceBatchSize()) handOverBatch(isStartVoice_);
    }
    audioData_.erase(audioData_.begin(), audioData_.begin() + static_cast<std::ptrdiff_t>(used));
}

void SVBLEMouseCommandManager::decodeVoice(std::span<const std::uint8_t> codes) {
    if (codes.empty()) return;
    std::array<std::int16_t, kBlockBytes * 2> samples{};
    const std::size_t count = adpcmDecode(state_, codes, std::span(samples).first(codes.size() * 2));
    // A recording that cannot be written still reaches the recogniser.
    if (auto* file = SVWebApiAsrService::sharedInstance().fileHandle())
        (void)file->write(
            {reinterpret_cast<const std::uint8_t*>(samples.data()), count * sizeof(std::int16_t)});
    encodeData_.insert(encodeData_.end(), codes.begin(), codes.end());
}

void SVBLEMouseCommandManager::handOverBatch(bool stillRecording) {
    // The batch leaves the buffer before the sink runs, so a sink that ends the recording never reads a
    // buffer that is being emptied.
    const std::vector<std::uint8_t> batch = std::exchange(encodeData_, {});
    if (const auto& sink = SVMouseCommandManager::sharedInstance().sendVoiceDataBlock())
        sink(stillRecording, batch);
}
