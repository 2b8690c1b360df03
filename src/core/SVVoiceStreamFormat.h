// What the device's own voice stream holds: its sample rate and its coding, decided by the link, the
// receiver's chip plan and firmware, the device type and the receiver itself. The recogniser's frames label
// their audio with it and the recording's WAV header takes its rate from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SVVoiceStreamFormat {
    // 8000 or 16000; none when no rule names a rate (a plain USB receiver of chip plan 1 or 2).
    std::optional<std::uint32_t> rate;
    // "adpcm" or "pcm".
    std::string format;

    // The stream of the device connected now.
    static SVVoiceStreamFormat device();
    // The computer's microphone and audio files: 16 kHz 16-bit PCM.
    static SVVoiceStreamFormat microphone() { return {16000, "pcm"}; }
    // The frame's "rate" text: "8k" or "16k"; none without a rate.
    std::optional<std::string> rateText() const;
};
