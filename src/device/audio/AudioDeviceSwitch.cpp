#include "device/audio/AudioDeviceSwitch.h"

#include "platform/foundation/Context.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using platform::AudioDevice;
using platform::AudioDeviceId;

// Names are read into a 256-byte buffer with its terminating NUL.
constexpr std::size_t kNameBytes = 255;

// The installed audio devices port, or null: without one there are no devices and no defaults.
platform::AudioDevices* port() {
    auto& context = platform::Context::current();
    return context.hasService<platform::AudioDevices>() ? &context.service<platform::AudioDevices>()
                                                        : nullptr;
}

std::vector<AudioDevice> allDevices() {
    auto* devices = port();
    return devices ? devices->devices() : std::vector<AudioDevice>{};
}

std::optional<AudioDevice> deviceOf(AudioDeviceId device) {
    for (auto& listed : allDevices())
        if (listed.id == device) return listed;
    return std::nullopt;
}

int streamKind(const AudioDevice& device) {
    return device.hasOutputStreams ? 2 : device.hasInputStreams ? 1 : 0;
}

// The devices each kind looks at; any other kind looks at all.
bool passesKind(const AudioDevice& device, int kind) {
    switch (kind) {
    case kAudioKindSystem:
        return streamKind(device) == 2;
    case kAudioKindInput:
        return device.hasInputStreams;
    case kAudioKindOutput:
        return device.hasOutputStreams;
    default:
        return true;
    }
}

std::string cut(const std::string& name) {
    return name.substr(0, std::min(name.size(), kNameBytes));
}

bool named(const AudioDevice& device, const std::string& name) {
    return (!device.productName.empty() && cut(device.productName) == name) ||
           cut(device.description) == name;
}

std::optional<platform::AudioDeviceKind> kindOf(int kind) {
    if (kind < kAudioKindInput || kind > kAudioKindSystem) return std::nullopt;
    return static_cast<platform::AudioDeviceKind>(kind);
}

} // namespace

std::int32_t selectDefaultInputDeviceNamed(const std::string& name) {
    const AudioDeviceId device = findAudioDeviceNamed(name, kAudioKindInput);
    if (device == 0) return 0;
    return port()->setDefaultDevice(platform::AudioDeviceKind::input, device);
}

AudioDeviceId findAudioDeviceNamed(const std::string& name, int kind) {
    for (const auto& device : allDevices())
        if (passesKind(device, kind) && named(device, name)) return device.id;
    return 0;
}

int audioDeviceStreamKind(AudioDeviceId device) {
    const auto found = deviceOf(device);
    return found ? streamKind(*found) : 0;
}

bool audioDeviceHasOutputStreams(AudioDeviceId device) {
    const auto found = deviceOf(device);
    return found && found->hasOutputStreams;
}

bool audioDeviceHasInputStreams(AudioDeviceId device) {
    const auto found = deviceOf(device);
    return found && found->hasInputStreams;
}

std::string audioDeviceNameOf(AudioDeviceId device) {
    const auto found = deviceOf(device);
    return found ? cut(found->description) : std::string();
}

AudioDeviceId currentAudioDeviceOfKind(int kind) {
    const auto known = kindOf(kind);
    auto* devices = port();
    return known && devices ? devices->defaultDevice(*known) : 0;
}

void setAudioDeviceOfKind(AudioDeviceId device, int kind) {
    const auto known = kindOf(kind);
    if (auto* devices = port(); known && devices) devices->setDefaultDevice(*known, device);
}

const char* audioKindName(int kind) {
    switch (kind) {
    case kAudioKindInput:
        return "input";
    case kAudioKindOutput:
        return "output";
    case kAudioKindSystem:
        return "system";
    default:
        return "unknown";
    }
}

AudioDeviceId nextAudioDeviceOfKind(AudioDeviceId device, int kind) {
    std::vector<AudioDeviceId> passing;
    for (const auto& listed : allDevices())
        if (passesKind(listed, kind)) passing.push_back(listed.id);
    if (passing.empty()) return 0;
    const auto it = std::find(passing.begin(), passing.end(), device);
    return it == passing.end() || it + 1 == passing.end() ? passing.front() : *(it + 1);
}

void printCurrentAudioDevice(int kind, std::ostream& out) {
    out << audioDeviceNameOf(currentAudioDeviceOfKind(kind)) << "\n";
}

void printAudioDeviceList(int kind, int format, std::ostream& out) {
    for (const auto& device : allDevices()) {
        if (!passesKind(device, kind)) continue;
        const std::string name = cut(device.description);
        const char* type = audioKindName(streamKind(device));
        if (format == 0) out << name << " (" << type << ")\n";
        if (format == 1) out << name << "," << type << "\n";
        // The name goes out as a JSON string, so a quote in it cannot break the line.
        if (format == 2)
            out << "{\"name\": " << nlohmann::json(name).dump() << ", \"type\": \"" << type << "\"}\n";
    }
}

void printAudioSwitchUsage(const std::string& program, std::ostream& out) {
    out << "Usage: " << program << " [-a] [-c] [-t type] [-n] -s device_name\n"
        << "  -a             : shows all devices\n"
        << "  -c             : shows current device\n"
        << "  -f format      : output format (cli/human/json). Defaults to human.\n"
        << "  -t type        : device type (input/output/system).  Defaults to output.\n"
        << "  -n             : cycles the audio device to the next one\n"
        << "  -s device_name : sets the audio device to the given device by name\n";
}

int printAudioSwitchUsageWithoutDevice(const std::string& program, std::ostream& out) {
    out << "Please specify audio device.\n";
    printAudioSwitchUsage(program, out);
    return 1;
}
