// Finding an audio device by its exact name and making it the system's default: at start-up the receiver's
// microphone becomes the default input, so recording from the default input hears the mouse. The other
// operations form a small device-switch tool (list, show, set and cycle the device of a kind).
#pragma once

#include "platform/audio/AudioDevices.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// Device kinds: 1 input, 2 output, 3 system output; any other value is no kind.
constexpr int kAudioKindInput = 1;
constexpr int kAudioKindOutput = 2;
constexpr int kAudioKindSystem = 3;

// Makes the first input device named exactly `name` (case-sensitive, by product name or description) the
// default input. Returns the status of the set call, or 0 when no device has that name (nothing changes).
std::int32_t selectDefaultInputDeviceNamed(const std::string& name);
// The first device of the kind named exactly `name`, or 0.
platform::AudioDeviceId findAudioDeviceNamed(const std::string& name, int kind);
// 2 when the device has output streams, else 1 when it has input streams, else 0.
int audioDeviceStreamKind(platform::AudioDeviceId device);
bool audioDeviceHasOutputStreams(platform::AudioDeviceId device);
bool audioDeviceHasInputStreams(platform::AudioDeviceId device);
// The name the desktop shows for the device, at most 255 bytes; empty for an unknown device.
std::string audioDeviceNameOf(platform::AudioDeviceId device);

platform::AudioDeviceId currentAudioDeviceOfKind(int kind);
void setAudioDeviceOfKind(platform::AudioDeviceId device, int kind);
// "input", "output", "system" or "unknown".
const char* audioKindName(int kind);
// The device after `device` among those of the kind, wrapping to the first; 0 when there is none.
platform::AudioDeviceId nextAudioDeviceOfKind(platform::AudioDeviceId device, int kind);

void printCurrentAudioDevice(int kind, std::ostream& out);
// Format 0 "name (stream kind)", 1 "name,stream kind", 2 one JSON object per line.
void printAudioDeviceList(int kind, int format, std::ostream& out);
void printAudioSwitchUsage(const std::string& program, std::ostream& out);
// The usage after a set request without a device name; returns the tool's exit status 1.
int printAudioSwitchUsageWithoutDevice(const std::string& program, std::ostream& out);
