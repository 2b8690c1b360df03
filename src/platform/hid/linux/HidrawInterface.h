// One hidraw interface found by the monitor: opened through its /dev/hidraw node, read by its own reader
// thread whose reports are posted to the main run loop, written with write(2) and the feature ioctl.
#pragma once

#include "platform/hid/HIDInterface.h"
#include "platform/hid/linux/HidrawReader.h"
#include "platform/runloop/RunLoop.h"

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
    InputReportHandler handler_;
};

} // namespace platform
