// One USB receiver of the device simulator: a set of HID interfaces with the receiver's ids behind the HID
// fake. It plugs and unplugs them together, records every report the app writes to them and sends input
// reports from them; the replies and events of each chip family build on these.
#pragma once

#include "platform/hid/FakeHIDManager.h"
#include "support/SimulatedMouse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devicesim {

struct InterfaceSpec {
    std::uint32_t usagePage = 0xFF91;
    std::uint32_t usage = 1;
};

struct ReceiverSpec {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t version = 0x0100;
    std::string serial = "SIM0000001";
    // In the order the platform offers them; a receiver with only the vendor interface by default.
    std::vector<InterfaceSpec> interfaces = {InterfaceSpec{}};
};

struct WrittenReport {
    double at;
    std::size_t interface;
    std::vector<std::uint8_t> bytes;
};

class SimulatedReceiver {
public:
    SimulatedReceiver(platform::FakeHIDManager& hid, ReceiverSpec spec, std::string pathPrefix);

    const ReceiverSpec& spec() const { return spec_; }
    bool isPlugged() const { return plugged_; }
    // Plugs every interface in, in order (the receiver is plugged in when it is made).
    void plug();
    // Pulls every interface out, in order, as the platform reports an unplugged receiver.
    void unplug();

    platform::FakeHIDInterface& interface(std::size_t index) { return *interfaces_.at(index); }
    std::shared_ptr<platform::FakeHIDInterface> interfaceRef(std::size_t index) {
        return interfaces_.at(index);
    }
    std::size_t interfaceCount() const { return interfaces_.size(); }

    // Every output report written to any interface since the receiver was made, oldest first.
    std::vector<WrittenReport> writtenReports() const;
    void sendInputReport(std::size_t interface, std::vector<std::uint8_t> report);

    // From now on answers the app's connection and device-information queries as a receiver of `family`
    // with `mouse` behind it. The mouse may change between questions.
    void answerQueries(FrameFamily family, SimulatedMouse mouse);
    SimulatedMouse& mouse() { return mouse_; }
    // Sends, unasked, the mouse's device-information reply or its status frame (chip plans 6 and 7 and
    // the 4D family) on the first interface.
    void sendDeviceInfo();
    void sendConnection(bool connected);

    // Something more the receiver answers: asked first with every report the app writes, it tells
    // whether it took the report.
    using Responder = std::function<bool(std::size_t interface, const std::vector<std::uint8_t>& report)>;
    void addResponder(Responder responder);

private:
    void observe(platform::FakeHIDInterface& interface, std::size_t index);
    void answer(std::size_t interface, const std::vector<std::uint8_t>& query);

    platform::FakeHIDManager& hid_;
    ReceiverSpec spec_;
    std::string pathPrefix_;
    bool plugged_ = false;
    std::vector<std::shared_ptr<platform::FakeHIDInterface>> interfaces_;
    // Reports written to interfaces of earlier plug-ins, kept so a replug does not lose them.
    std::vector<WrittenReport> earlier_;
    std::optional<FrameFamily> family_;
    SimulatedMouse mouse_;
    std::vector<Responder> responders_;
};

} // namespace devicesim
