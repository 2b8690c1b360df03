// An opened device of the hidapi fake: one interface of the HID fake, whose input reports wait in a queue
// until they are read, as hidapi gathers them; writes go to the interface as output reports.
#pragma once

#include "platform/hid/FakeHIDInterface.h"
#include "platform/hid/HidapiLibrary.h"

#include <deque>

namespace platform {

class FakeHidapiHandle : public HidapiHandle {
public:
    explicit FakeHidapiHandle(std::shared_ptr<FakeHIDInterface> interface);
    ~FakeHidapiHandle() override;
    FakeHidapiHandle(const FakeHidapiHandle&) = delete;
    FakeHidapiHandle& operator=(const FakeHidapiHandle&) = delete;

    int setNonblocking(bool nonblocking) override;
    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t> report) override;
    std::wstring error() override { return error_; }

private:
    std::shared_ptr<FakeHIDInterface> interface_;
    // Shared with the interface's report handler, which may outlive a handle the app dropped.
    std::shared_ptr<std::deque<std::vector<std::uint8_t>>> waiting_;
    bool nonblocking_ = false;
    std::wstring error_;
};

} // namespace platform
