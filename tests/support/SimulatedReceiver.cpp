/*
 * Plays a USB receiver made of several fake HID interfaces. Plugging creates the interfaces and
 * observes each; a written report then goes to the added responders and, if none takes it, to a
 * table of known queries for the chosen family. Replies leave on the interface that was asked,
 * built from the stored mouse state. Tests can also send frames unasked, and read all output
 * reports across replugs.
 */
#include "support/SimulatedReceiver.h"

#include "support/DeviceFrames.h"

#include <algorithm>

namespace devicesim {

namespace {

// The queries a receiver answers, by family: the query's first bytes and what it is asked for.
enum class Asked { connection, deviceInfo, serial, firmware };
struct Query {
    FrameFamily family;
    Bytes prefix;
    Asked asked;
};
// Matched by family and leading bytes. plan6 and plan6Short ask with the same bytes; the family
// alone decides the layout of the device information sent back. A family without a row gets no
// answer from here.
const Query kQueries[] = {
    {FrameFamily::plan6, {0x0C, 0x4D, 0x04, 0x69}, Asked::connection},
    {FrameFamily::plan6, {0x0C, 0x4D, 0x04, 0x61}, Asked::deviceInfo},
    {FrameFamily::plan6Short, {0x0C, 0x4D, 0x04, 0x69}, Asked::connection},
    {FrameFamily::plan6Short, {0x0C, 0x4D, 0x04, 0x61}, Asked::deviceInfo},
    {FrameFamily::plan7, {0xA6, 0x03, 0x4D, 0x61}, Asked::deviceInfo},
    {FrameFamily::plan4, {0x0C, 0x05, 0x2F}, Asked::deviceInfo},
    {FrameFamily::plan4, {0x0C, 0x05, 0x38}, Asked::serial},
    {FrameFamily::plan4, {0x0C, 0x05, 0x2E}, Asked::firmware},
    {FrameFamily::fourD, {0x0D, 0xA5, 0x4D, 0x04, 0x69}, Asked::connection},
    {FrameFamily::fourD, {0x0D, 0xA5, 0x4D, 0x04, 0x61}, Asked::deviceInfo},
};

// Tells apart the two status layouts; callers handle fourD before they come here.
int telinkPlan(FrameFamily family) {
    return family == FrameFamily::plan7 ? 7 : 6;
}

} // namespace

SimulatedReceiver::SimulatedReceiver(platform::FakeHIDManager& hid, ReceiverSpec spec, std::string pathPrefix)
    : hid_(hid), spec_(std::move(spec)), pathPrefix_(std::move(pathPrefix)) {
    plug();
}

void SimulatedReceiver::plug() {
    if (plugged_) return;
    // Must run before the clear: it reads the interfaces about to be dropped. The result already
    // includes earlier_, so the history grows over any number of replugs.
    earlier_ = writtenReports();
    interfaces_.clear();
    for (std::size_t i = 0; i < spec_.interfaces.size(); ++i) {
        const auto& usage = spec_.interfaces[i];
        interfaces_.push_back(
            hid_.plug({usage.usagePage, usage.usage, spec_.vendorId, spec_.productId, spec_.version,
                       spec_.serial, pathPrefix_ + "/" + std::to_string(i)}));
        // Plugging makes new interface objects, so each needs its observer again.
        observe(*interfaces_.back(), i);
    }
    plugged_ = true;
}

void SimulatedReceiver::unplug() {
    if (!plugged_) return;
    // The interfaces stay in the list, so their reports can still be read while unplugged.
    for (const auto& interface : interfaces_)
        hid_.unplug(interface);
    plugged_ = false;
}

std::vector<WrittenReport> SimulatedReceiver::writtenReports() const {
    std::vector<WrittenReport> all = earlier_;
    for (std::size_t i = 0; i < interfaces_.size(); ++i)
        for (const auto& report : interfaces_[i]->written())
            if (report.type == platform::HIDReportType::output) all.push_back({report.at, i, report.bytes});
    // The list is gathered interface by interface, so it needs sorting by time: reports at 5 on
    // interface 0 and at 3 on interface 1 come out as 3, 5. Being stable, the sort keeps equal
    // times in gathered order, earlier plugs first.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return all;
}

void SimulatedReceiver::sendInputReport(std::size_t interface, std::vector<std::uint8_t> report) {
    interfaces_.at(interface)->sendInputReport(std::move(report));
}

void SimulatedReceiver::answerQueries(FrameFamily family, SimulatedMouse mouse) {
    family_ = family;
    mouse_ = std::move(mouse);
}

void SimulatedReceiver::observe(platform::FakeHIDInterface& interface, std::size_t index) {
    // The index is captured so that the answer goes back on the interface that was written to.
    interface.setWriteObserver([this, index](const platform::FakeHIDInterface::WrittenReport& report) {
        answer(index, report.bytes);
    });
}

void SimulatedReceiver::addResponder(Responder responder) {
    responders_.push_back(std::move(responder));
}

void SimulatedReceiver::answer(std::size_t interface, const std::vector<std::uint8_t>& query) {
    // Responders are asked in the order they were added, and the first to return true ends the
    // search. They come before the table, so one can override a standard answer, and they work
    // even with no family set.
    for (const auto& responder : responders_)
        if (responder(interface, query)) return;
    if (!family_) return;
    for (const auto& row : kQueries) {
        if (row.family != *family_ || query.size() < row.prefix.size() ||
            !std::equal(row.prefix.begin(), row.prefix.end(), query.begin()))
            continue;
        switch (row.asked) {
        case Asked::connection:
            sendInputReport(interface,
                            row.family == FrameFamily::fourD
                                ? DeviceFrames::fourD(0x69, mouse_.connected ? 0 : 1)
                                : DeviceFrames::telinkStatus(telinkPlan(row.family), mouse_.connected));
            return;
        case Asked::deviceInfo:
            // With the mouse disconnected this query meets silence, while the connection query is
            // still answered and reports the lost link.
            if (mouse_.connected) sendInputReport(interface, DeviceFrames::deviceInfo(row.family, mouse_));
            return;
        case Asked::serial:
            sendInputReport(interface, DeviceFrames::plan4Serial(mouse_));
            return;
        case Asked::firmware:
            sendInputReport(interface, DeviceFrames::plan4Firmware(mouse_));
            return;
        }
    }
}

void SimulatedReceiver::sendDeviceInfo() {
    sendInputReport(0, DeviceFrames::deviceInfo(family_.value_or(FrameFamily::plan6), mouse_));
}

void SimulatedReceiver::sendConnection(bool connected) {
    // Stored as well as sent, so later queries agree with the frame: after sendConnection(false),
    // device information is withheld until the state is set back.
    mouse_.connected = connected;
    const auto family = family_.value_or(FrameFamily::plan6);
    // In the fourD frame 0 means connected and 1 not, while telinkStatus takes the flag as it is.
    // With no family chosen, plan6 is used.
    sendInputReport(0, family == FrameFamily::fourD
                           ? DeviceFrames::fourD(0x69, connected ? 0 : 1)
                           : DeviceFrames::telinkStatus(telinkPlan(family), connected));
}

} // namespace devicesim
