#include "platform/hid/FakeHidapiHandle.h"

#include <algorithm>

namespace platform {

FakeHidapiHandle::FakeHidapiHandle(std::shared_ptr<FakeHIDInterface> interface)
    : interface_(std::move(interface)), waiting_(std::make_shared<std::deque<std::vector<std::uint8_t>>>()) {
    interface_->setInputReportHandler([waiting = waiting_](std::span<const std::uint8_t> report) {
        waiting->emplace_back(report.begin(), report.end());
    });
}

FakeHidapiHandle::~FakeHidapiHandle() {
    interface_->setInputReportHandler({});
    interface_->close();
}

int FakeHidapiHandle::setNonblocking(bool nonblocking) {
    nonblocking_ = nonblocking;
    return 0;
}

int FakeHidapiHandle::read(std::span<std::uint8_t> buffer) {
    if (!interface_->isAttached()) {
        error_ = L"device disconnected";
        return -1;
    }
    // A blocking read of an empty queue would wait for ever here; the fake answers as a non-blocking one.
    if (waiting_->empty()) return 0;
    const auto report = std::move(waiting_->front());
    waiting_->pop_front();
    const std::size_t count = std::min(report.size(), buffer.size());
    std::copy_n(report.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

int FakeHidapiHandle::write(std::span<const std::uint8_t> report) {
    if (interface_->setReport(HIDReportType::output, report) != hid_result::success) {
        error_ = L"write failed";
        return -1;
    }
    return static_cast<int>(report.size());
}

} // namespace platform
