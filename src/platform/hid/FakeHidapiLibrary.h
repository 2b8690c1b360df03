// The hidapi library of tests, over the HID fake: it lists and opens the interfaces the device simulator
// plugged in, counts every call and fails the start or opens on request.
#pragma once

#include "platform/hid/FakeHIDManager.h"
#include "platform/hid/HidapiLibrary.h"

namespace platform {

class FakeHidapiLibrary : public HidapiLibrary {
public:
    explicit FakeHidapiLibrary(FakeHIDManager& hid) : hid_(hid) {}

    int init() override;
    int exit() override;
    std::vector<HidapiDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidapiHandle> openPath(const std::string& path) override;
    std::wstring error() override { return L"simulated failure"; }

    void failInit(bool fail) { failInit_ = fail; }
    // The next `count` opens fail.
    void failOpens(int count) { failingOpens_ = count; }
    // Every call made so far, of any kind.
    int calls() const { return calls_; }
    int openAttempts() const { return openAttempts_; }
    bool isStarted() const { return started_; }

private:
    FakeHIDManager& hid_;
    bool started_ = false;
    bool failInit_ = false;
    int failingOpens_ = 0;
    int calls_ = 0;
    int openAttempts_ = 0;
};

} // namespace platform
