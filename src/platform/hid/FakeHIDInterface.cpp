#include "platform/hid/FakeHIDInterface.h"

#include <condition_variable>
#include <mutex>

namespace platform {

struct FakeHIDInterface::Hold {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;

    void wait() {
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return open; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        released.notify_all();
    }
};

FakeHIDInterface::FakeHIDInterface(RunLoop& loop, HIDProperties properties)
    : loop_(loop), properties_(std::move(properties)) {}

FakeHIDInterface::~FakeHIDInterface() {
    // A held write must not keep the writer thread from joining.
    if (hold_) hold_->release();
    writer_.reset();
}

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

void FakeHIDInterface::writeReport(HIDReportType type, std::vector<std::uint8_t> report,
                                   WriteCompletion done) {
    if (!hold_) {
        const auto result = setReport(type, report);
        if (done) loop_.post([done = std::move(done), result] { done(result); });
        return;
    }
    std::weak_ptr<FakeHIDInterface> weak = weak_from_this();
    writer_->async(
        [hold = hold_, loop = &loop_, weak, type, report = std::move(report), done = std::move(done)] {
            hold->wait();
            loop->post([weak, type, report, done] {
                auto self = weak.lock();
                const auto result = self ? self->setReport(type, report) : hid_result::noDevice;
                if (done) done(result);
            });
        });
}

void FakeHIDInterface::holdWrites() {
    hold_ = std::make_shared<Hold>();
    if (!writer_) writer_ = std::make_unique<SerialQueue>("fake HID writer");
}

void FakeHIDInterface::releaseWrites() {
    if (hold_) hold_->release();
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
