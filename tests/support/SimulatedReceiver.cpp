#include "support/SimulatedReceiver.h"

#include <algorithm>

namespace devicesim {

SimulatedReceiver::SimulatedReceiver(platform::FakeHIDManager& hid, ReceiverSpec spec, std::string pathPrefix)
    : hid_(hid), spec_(std::move(spec)), pathPrefix_(std::move(pathPrefix)) {
    plug();
}

void SimulatedReceiver::plug() {
    if (plugged_) return;
    earlier_ = writtenReports();
    interfaces_.clear();
    for (std::size_t i = 0; i < spec_.interfaces.size(); ++i) {
        const auto& usage = spec_.interfaces[i];
        interfaces_.push_back(
            hid_.plug({usage.usagePage, usage.usage, spec_.vendorId, spec_.productId, spec_.version,
                       spec_.serial, pathPrefix_ + "/" + std::to_string(i)}));
    }
    plugged_ = true;
}

void SimulatedReceiver::unplug() {
    if (!plugged_) return;
    for (const auto& interface : interfaces_)
        hid_.unplug(interface);
    plugged_ = false;
}

std::vector<WrittenReport> SimulatedReceiver::writtenReports() const {
    std::vector<WrittenReport> all = earlier_;
    for (std::size_t i = 0; i < interfaces_.size(); ++i)
        for (const auto& report : interfaces_[i]->written())
            if (report.type == platform::HIDReportType::output) all.push_back({report.at, i, report.bytes});
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return all;
}

void SimulatedReceiver::sendInputReport(std::size_t interface, std::vector<std::uint8_t> report) {
    interfaces_.at(interface)->sendInputReport(std::move(report));
}

} // namespace devicesim
