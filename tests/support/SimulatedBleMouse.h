// A Bluetooth LE mouse of the device simulator, behind the fake central: the GATT layout of its family,
// answers to the device-information question and to every firmware-transfer step, and the key, voice
// and other frames a test has it send.
#pragma once

#include "platform/ble/FakeBleAdapter.h"
#include "support/BleFrames.h"
#include "support/DeviceVoice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devicesim {

struct BleMouseSpec {
    BleFamily family = BleFamily::regular;
    // The advertised name; none takes the family's usual one.
    std::optional<std::string> name;
    std::string identifier = "6F1A0B2C-0000-4000-8000-00000000A001";
    // Whether the advertisement lists its services (only then a discovery connects at once).
    bool advertisesServices = true;
    SimulatedMouse mouse;
};

class SimulatedBleMouse {
public:
    SimulatedBleMouse(platform::FakeBleAdapter& adapter, BleMouseSpec spec);

    platform::FakeBlePeripheral& peripheral() { return *peripheral_; }
    const std::shared_ptr<platform::FakeBlePeripheral>& peripheralRef() const { return peripheral_; }
    BleFamily family() const { return spec_.family; }
    SimulatedMouse& mouse() { return spec_.mouse; }

    // Every frame written to the command characteristic, and to the firmware characteristic, oldest first.
    std::vector<Bytes> commands() const;
    std::vector<Bytes> firmwareFrames() const;

    // Notifies one frame of the family's layout (STATUS is not sent by the BT5.2 family).
    void sendFrame(std::uint8_t command, std::uint8_t status = 0, const Bytes& payload = {});
    // Notifies raw bytes on the notify characteristic.
    void sendValue(Bytes value);
    void sendDeviceInfo();
    // Voice start, the stream in values of `valueBytes`, voice end; answers what the app must decode.
    VoiceStream streamVoice(std::span<const std::int16_t> samples, std::size_t valueBytes = 20);

    // The status byte the mouse acknowledges firmware chunks and the end frame with (0 is success).
    void setChunkStatus(std::uint8_t status) { chunkStatus_ = status; }
    void setEndStatus(std::uint8_t status) { endStatus_ = status; }

private:
    void answer(const platform::FakeBlePeripheral::Write& write);
    std::vector<Bytes> writtenTo(const char* characteristic) const;

    BleMouseSpec spec_;
    std::shared_ptr<platform::FakeBlePeripheral> peripheral_;
    std::uint8_t chunkStatus_ = 0;
    std::uint8_t endStatus_ = 0;
};

} // namespace devicesim
