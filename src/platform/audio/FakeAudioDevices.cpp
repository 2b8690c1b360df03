/*
 * Keeps devices and defaults in memory; ids are list positions plus one, so the 0 that
 * defaultDevice gives for an unset kind never matches an added device.
 */
#include "platform/audio/FakeAudioDevices.h"

namespace platform {

AudioDeviceId FakeAudioDevices::add(std::string description, std::string productName, bool input,
                                    bool output) {
    const auto id = static_cast<AudioDeviceId>(devices_.size() + 1);
    devices_.push_back({id, std::move(description), std::move(productName), input, output});
    return id;
}

AudioDeviceId FakeAudioDevices::defaultDevice(AudioDeviceKind kind) {
    const auto it = defaults_.find(kind);
    return it == defaults_.end() ? 0 : it->second;
}

std::int32_t FakeAudioDevices::setDefaultDevice(AudioDeviceKind kind, AudioDeviceId device) {
    // Recorded before the refusal is looked at, so refused calls are listed too.
    setCalls_.emplace_back(kind, device);
    if (refusal_ != 0) return refusal_;
    defaults_[kind] = device;
    return 0;
}

} // namespace platform
