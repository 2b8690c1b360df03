// One hidraw interface found by the monitor: opened through its /dev/hidraw node, read by its own reader
// thread whose reports are posted to the main run loop, written with write(2) and the feature ioctl
// on a writer thread of its own.
#pragma once

#include "platform/hid/HIDInterface.h"
#include "platform/hid/linux/HidrawReader.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/SerialQueue.h"

#include <memory>

namespace platform {

class HidrawInterface : public HIDInterface, public std::enable_shared_from_this<HidrawInterface> {
public:
    HidrawInterface(RunLoop& loop, HIDProperties properties);
    ~HidrawInterface() override;

    const HIDProperties& properties() const override { return properties_; }
    std::int32_t open() override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    std::int32_t setReport(HIDReportType type, std::span<const std::uint8_t> report) override;
    // Written by the interface's writer thread: the kernel holds a write for as long as the USB transfer
    // takes, up to its time-out when the receiver stalls.
    void writeReport(HIDReportType type, std::vector<std::uint8_t> report, WriteCompletion done) override;
    void setInputReportHandler(InputReportHandler handler) override { handler_ = std::move(handler); }

private:
    std::string describe() const;
    void deliver(std::uint64_t session, const std::vector<std::uint8_t>& report);

    RunLoop& loop_;
    HIDProperties properties_;
    int fd_ = -1;
    // Counts opens, so a report read before a close is not delivered after it.
    std::uint64_t session_ = 0;
    std::unique_ptr<HidrawReader> reader_;
    // Lives while the node is open; closing finishes the writes handed in before the descriptor goes.
    std::unique_ptr<SerialQueue> writer_;
    InputReportHandler handler_;
};

} // namespace platform
