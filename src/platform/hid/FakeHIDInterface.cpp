#include "platform/hid/FakeHIDInterface.h"

namespace platform {

FakeHIDInterface::FakeHIDInterface(RunLoop& loop, HIDProperties properties)
    : loop_(loop), properties_(std::move(properties)) {}

std::int32_t FakeHIDInterface::open() {
    ++openAttempts_;
    if (!attached_) return hid_result::noDevice;
    if (failingOpens_ > 0) {
        --failingOpens_;
        return openFailure_;
    }
    if (!open_) {
        open_ = true;
        ++session_;
    }
    return hid_result::success;
}

void FakeHIDInterface::close() {
    open_ = false;
}

std::int32_t FakeHIDInterface::setReport(HIDReportType type, std::span<const std::uint8_t> report) {
    if (!attached_) return hid_result::noDevice;
    if (!open_) return hid_result::notOpen;
    if (report.empty()) return hid_result::badArgument;
    if (writeResult_ != hid_result::success) return writeResult_;
    written_.push_back({type, {report.begin(), report.end()}, loop_.now()});
    if (writeObserver_) writeObserver_(written_.back());
    return hid_result::success;
}

void FakeHIDInterface::sendInputReport(std::vector<std::uint8_t> report) {
    std::weak_ptr<FakeHIDInterface> weak = weak_from_this();
    loop_.post([weak, session = session_, report = std::move(report)] {
        auto self = weak.lock();
        if (!self || !self->open_ || !self->attached_ || self->session_ != session || !self->handler_) return;
        auto handler = self->handler_;
        handler(report);
    });
}

void FakeHIDInterface::failOpens(int count, std::int32_t code) {
    failingOpens_ = count;
    openFailure_ = code;
}

void FakeHIDInterface::detach() {
    attached_ = false;
    open_ = false;
}

} // namespace platform
