// A HID interface in memory for tests: records every report written to it, fails opens or writes on
// request and delivers the input reports a test sends, on the run loop, while it is open and attached.
#pragma once

#include "platform/hid/HIDInterface.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/SerialQueue.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class FakeHIDInterface : public HIDInterface, public std::enable_shared_from_this<FakeHIDInterface> {
public:
    struct WrittenReport {
        HIDReportType type;
        std::vector<std::uint8_t> bytes;
        // The run loop's clock when the report was written.
        double at;
    };

    FakeHIDInterface(RunLoop& loop, HIDProperties properties);
    ~FakeHIDInterface() override;

    const HIDProperties& properties() const override { return properties_; }
    std::int32_t open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    std::int32_t setReport(HIDReportType type, std::span<const std::uint8_t> report) override;
    // Written at once unless writes are held; the result always reaches `done` through the run loop.
    void writeReport(HIDReportType type, std::vector<std::uint8_t> report, WriteCompletion done) override;
    void setInputReportHandler(InputReportHandler handler) override { handler_ = std::move(handler); }

    // Hears every report written, after it was recorded; a simulated device answers from here.
    using WriteObserver = std::function<void(const WrittenReport& report)>;
    void setWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }
    // Posts an input report; it reaches the handler if the interface is still open when the loop runs it.
    void sendInputReport(std::vector<std::uint8_t> report);
    // The next `count` opens fail with `code`.
    void failOpens(int count, std::int32_t code = hid_result::notPermitted);
    // Every later write fails with `code` (success restores writing).
    void failWrites(std::int32_t code) { writeResult_ = code; }
    // The interface is gone: opens and writes report no device from now on.
    void detach();
    // Makes `writeReport` block, as a stalled device does, on a writer thread of its own: no report is
    // written until `releaseWrites`, and then each is written (on the run loop) in the order handed in.
    void holdWrites();
    void releaseWrites();

    const std::vector<WrittenReport>& written() const { return written_; }
    int openAttempts() const { return openAttempts_; }
    bool isAttached() const { return attached_; }
    bool hasInputReportHandler() const { return static_cast<bool>(handler_); }

private:
    RunLoop& loop_;
    HIDProperties properties_;
    bool open_ = false;
    bool attached_ = true;
    // Counts opens, so a report posted before a close is not delivered after a later open.
    std::uint64_t session_ = 0;
    int failingOpens_ = 0;
    std::int32_t openFailure_ = hid_result::success;
    std::int32_t writeResult_ = hid_result::success;
    int openAttempts_ = 0;
    InputReportHandler handler_;
    WriteObserver writeObserver_;
    std::vector<WrittenReport> written_;
    struct Hold;
    std::shared_ptr<Hold> hold_;
    std::unique_ptr<SerialQueue> writer_;
};

} // namespace platform
