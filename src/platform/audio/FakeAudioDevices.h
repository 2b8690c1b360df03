// The audio devices of tests: a list the test fills, the default of each kind in memory, and every set
// call recorded; sets can be refused.
#pragma once

#include "platform/audio/AudioDevices.h"

#include <map>
#include <utility>

namespace platform {

class FakeAudioDevices : public AudioDevices {
public:
    // Appends a device and returns its id (ids count from 1 in the order devices are added).
    AudioDeviceId add(std::string description, std::string productName, bool input, bool output);

    std::vector<AudioDevice> devices() override { return devices_; }
    AudioDeviceId defaultDevice(AudioDeviceKind kind) override;
    std::int32_t setDefaultDevice(AudioDeviceKind kind, AudioDeviceId device) override;

    // Every later set call fails with `status` (0 lets them succeed again).
    void refuseSets(std::int32_t status) { refusal_ = status; }
    const std::vector<std::pair<AudioDeviceKind, AudioDeviceId>>& setCalls() const { return setCalls_; }

private:
    std::vector<AudioDevice> devices_;
    std::map<AudioDeviceKind, AudioDeviceId> defaults_;
    std::vector<std::pair<AudioDeviceKind, AudioDeviceId>> setCalls_;
    std::int32_t refusal_ = 0;
};

} // namespace platform
