/*
 * Plays a mouse on a fake Bluetooth adapter. The constructor registers a peripheral with the
 * services of the chosen family and observes what is written to it; each write goes through
 * answer(), which notifies a reply where one is due. Tests can also push frames themselves, and
 * read back the written ones, which the peripheral records.
 */
#include "support/SimulatedBleMouse.h"

namespace devicesim {

namespace {

constexpr const char* kRegularService = "A8253F01-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kRegularRead = "A8253F03-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kNotify = "A8253F02-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kRegularWrite = "A8253F04-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kOTAWrite = "A8253F06-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kOTANotify = "A8253F05-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kBT52Service = "A1520001-5A21-4F05-BC7D-AF01F617B664";
constexpr const char* kBT52Write = "A1520002-5A21-4F05-BC7D-AF01F617B664";
constexpr const char* kBT52Read = "A1520003-5A21-4F05-BC7D-AF01F617B664";

// The same four bytes ask for the device information in both families; answer() compares the whole
// write with them, so a longer or shorter one does not count.
const Bytes kGetInfo{0x4D, 0x04, 0x61, 0x4C};

// The regular mouse keeps all five in its command service; the BT5.2 mouse has its own command service
// and the notify and firmware characteristics in the regular one.
std::vector<platform::FakeGattService> servicesOf(BleFamily family) {
    if (family == BleFamily::bt52)
        return {{kBT52Service, {kBT52Read, kBT52Write}}, {kRegularService, {kNotify, kOTAWrite, kOTANotify}}};
    return {{kRegularService, {kRegularRead, kNotify, kRegularWrite, kOTAWrite, kOTANotify}}};
}

} // namespace

SimulatedBleMouse::SimulatedBleMouse(platform::FakeBleAdapter& adapter, BleMouseSpec spec)
    : spec_(std::move(spec)) {
    const std::string name =
        spec_.name.value_or(spec_.family == BleFamily::bt52 ? "Mouse BT5.2" : "Sorvane Mouse");
    platform::BleAdvertisement advertisement;
    if (spec_.advertisesServices)
        advertisement.serviceUUIDs = {spec_.family == BleFamily::bt52 ? kBT52Service : kRegularService};
    peripheral_ = adapter.addPeripheral(spec_.identifier, name, servicesOf(spec_.family), advertisement);
    // The observer keeps `this`, so the mouse must stay alive and in place while the peripheral
    // can still be written to.
    peripheral_->setWriteObserver([this](const platform::FakeBlePeripheral::Write& write) { answer(write); });
}

// Filters the peripheral's own record at each call, so a later write shows up in the next result
// only.
std::vector<Bytes> SimulatedBleMouse::writtenTo(const char* characteristic) const {
    std::vector<Bytes> frames;
    for (const auto& write : peripheral_->written())
        if (write.characteristic == characteristic) frames.push_back(write.bytes);
    return frames;
}

std::vector<Bytes> SimulatedBleMouse::commands() const {
    return writtenTo(spec_.family == BleFamily::bt52 ? kBT52Write : kRegularWrite);
}

std::vector<Bytes> SimulatedBleMouse::firmwareFrames() const {
    return writtenTo(kOTAWrite);
}

void SimulatedBleMouse::sendFrame(std::uint8_t command, std::uint8_t status, const Bytes& payload) {
    sendValue(BleFrames::frame(spec_.family, command, status, payload));
}

void SimulatedBleMouse::sendValue(Bytes value) {
    peripheral_->notify(kNotify, std::move(value));
}

void SimulatedBleMouse::sendDeviceInfo() {
    sendValue(BleFrames::deviceInfo(spec_.family, spec_.mouse));
}

// The stream is cut into values first, then sent between a 0x5A frame and a 0x00 frame. The voice
// values go out raw, without the command frame that sendFrame() builds.
VoiceStream SimulatedBleMouse::streamVoice(std::span<const std::int16_t> samples, std::size_t valueBytes) {
    VoiceStream stream = DeviceVoice::bluetooth(samples, valueBytes);
    sendFrame(0x5A);
    for (const auto& value : stream.frames)
        sendValue(value);
    sendFrame(0x00);
    return stream;
}

void SimulatedBleMouse::answer(const platform::FakeBlePeripheral::Write& write) {
    // Checked before the characteristic, so the question is answered wherever it was written.
    if (write.bytes == kGetInfo) {
        sendDeviceInfo();
        return;
    }
    // The command is the third byte, so a shorter write has none to acknowledge.
    if (write.characteristic != kOTAWrite || write.bytes.size() < 3) return;
    // Firmware acknowledgements come on the firmware notify characteristic, in the regular layout.
    const std::uint8_t command = write.bytes[2];
    // Only chunks (0x71) and the end frame (0x72) take a scripted status; the start (0x70) gets 0.
    // After setChunkStatus(1), 0x70 is still answered with 0 and each 0x71 with 1.
    const std::uint8_t status = command == 0x71 ? chunkStatus_ : command == 0x72 ? endStatus_ : 0;
    if (command == 0x70 || command == 0x71 || command == 0x72)
        peripheral_->notify(kOTANotify, BleFrames::frame(spec_.family, command, status));
}

} // namespace devicesim
