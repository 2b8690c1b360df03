// One HID interface of an attached device, as a monitor offers it: its properties, open and close, output
// and feature reports, and the input reports it sends, always delivered on the main run loop.
#pragma once

#include "platform/hid/HIDTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class HIDInterface {
public:
    using InputReportHandler = std::function<void(std::span<const std::uint8_t> report)>;

    virtual ~HIDInterface() = default;

    virtual const HIDProperties& properties() const = 0;
    // Opens the interface for reports; opening an open interface succeeds and changes nothing.
    virtual std::int32_t open() = 0;
    // Stops the delivery of input reports before it returns; closing a closed interface does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Writes one report whose first byte is the report id (the id byte is part of `report`).
    virtual std::int32_t setReport(HIDReportType type, std::span<const std::uint8_t> report) = 0;
    using WriteCompletion = std::function<void(std::int32_t result)>;
    // `setReport` off the main thread where the backend can, so a device that stalls never blocks the
    // app; reports go out in the order handed in, and `done` (if any) hears the result on the main run
    // loop.
    virtual void writeReport(HIDReportType type, std::vector<std::uint8_t> report, WriteCompletion done) = 0;
    // Receives every input report while the interface is open; an empty handler stops delivery.
    virtual void setInputReportHandler(InputReportHandler handler) = 0;
};

// Interfaces are compared by identity: two receivers with equal ids are still two interfaces.
using HIDInterfaceRef = std::shared_ptr<HIDInterface>;

} // namespace platform
