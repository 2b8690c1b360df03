// The receiver link as its neighbours see it: only which receiver is open.
#pragma once

#include "device/usb/HIDDevice.h"

#include <cstdint>

namespace devicesim {

class ReceiverAt : public HIDDevice {
public:
    ReceiverAt(std::int64_t vid, std::int64_t pid) : vid_(vid), pid_(pid) {}
    std::int64_t currentVid() const override { return vid_; }
    std::int64_t currentPid() const override { return pid_; }

private:
    std::int64_t vid_, pid_;
};

} // namespace devicesim
