// The computer's audio devices as the sound server lists them, and its default device of each kind: the
// port behind choosing the receiver's microphone as the default input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// 0 stands for no device.
using AudioDeviceId = std::uint32_t;

enum class AudioDeviceKind { input = 1, output = 2, systemOutput = 3 };

struct AudioDevice {
    AudioDeviceId id = 0;
    // The text the desktop shows for the device.
    std::string description;
    // The hardware's own product name, which stays the same whatever the desktop calls the device.
    std::string productName;
    bool hasInputStreams = false;
    bool hasOutputStreams = false;
};

class AudioDevices {
public:
    virtual ~AudioDevices() = default;

    // Every device in the server's own order; empty when the server cannot be reached.
    virtual std::vector<AudioDevice> devices() = 0;
    // The current default device of the kind, 0 when there is none or the server cannot be reached.
    virtual AudioDeviceId defaultDevice(AudioDeviceKind kind) = 0;
    // Makes the device the default of the kind; 0 on success, else a non-zero status.
    virtual std::int32_t setDefaultDevice(AudioDeviceKind kind, AudioDeviceId device) = 0;
};

} // namespace platform
