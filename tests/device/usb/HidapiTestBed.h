// The receiver-link test bed with the hidapi fake installed over the device simulator, and the presses the
// alternative path reports to its opener.
#pragma once

#include "ReceiverTestBed.h"
#include "device/usb/SVHidapiManager.h"
#include "platform/hid/FakeHidapiLibrary.h"

#include <utility>

namespace receivertest {

struct HidapiBed : TestBed {
    platform::FakeHidapiLibrary& hidapi = context.setService<platform::HidapiLibrary>(
        std::make_unique<platform::FakeHidapiLibrary>(simulator.hid()));
    std::vector<std::pair<bool, std::int64_t>> presses;

    SVHidapiManager& manager() { return SVHidapiManager::sharedInstance(); }
    // A receiver whose vendor interface the hidapi path looks for, behind a mouse interface.
    devicesim::SimulatedReceiver& plugVendor(std::uint16_t vid, std::uint16_t pid,
                                             std::string serial = "SER-9") {
        return plug({vid, pid, 0x100, std::move(serial), {{0x0001, 2}, {0xFF05, 0}}});
    }
    // The receiver link stands for one receiver only (which the hot keys and the parser ask about).
    void receiverIs(std::uint16_t vid, std::uint16_t pid) {
        context.setShared<HIDDevice>(std::make_unique<ReceiverAt>(vid, pid));
    }
    void openOver(std::uint16_t vid, std::uint16_t pid) {
        manager().hidRequestReadMouseInfoVid(
            vid, pid, [this](bool success, std::int64_t code) { presses.emplace_back(success, code); });
    }
    // Sends a report from the vendor interface and lets the poll loop take it: an idle loop looks again
    // 10 ms after an empty read.
    void send(devicesim::SimulatedReceiver& receiver, const std::vector<std::uint8_t>& report) {
        receiver.sendInputReport(1, report);
        settle();
        context.loop.advance(0.011);
    }
    // A receiver opened over hidapi whose idle first report started the poll loop.
    devicesim::SimulatedReceiver& polling(std::uint16_t vid, std::uint16_t pid) {
        auto& receiver = plugVendor(vid, pid);
        openOver(vid, pid);
        send(receiver, status({}));
        return receiver;
    }
    std::vector<std::int64_t> codes() const {
        std::vector<std::int64_t> out;
        for (const auto& [success, code] : presses)
            if (success) out.push_back(code);
        return out;
    }
};

} // namespace receivertest
