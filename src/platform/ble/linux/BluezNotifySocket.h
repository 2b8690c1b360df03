// A characteristic's notifications through the socket BlueZ hands out for AcquireNotify: each datagram
// is one value, read when the run loop finds the socket readable; closing the socket ends them.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class BluezNotifySocket {
public:
    using Handler = std::function<void(std::vector<std::uint8_t> value)>;

    // Takes ownership of `fd`; `mtu` bounds a value. `onValue` runs on the main thread for each value.
    BluezNotifySocket(RunLoop& loop, int fd, std::uint16_t mtu, Handler onValue);
    ~BluezNotifySocket();
    BluezNotifySocket(const BluezNotifySocket&) = delete;
    BluezNotifySocket& operator=(const BluezNotifySocket&) = delete;

private:
    void drain();
    void stop();

    RunLoop& loop_;
    int fd_;
    std::size_t mtu_;
    Handler onValue_;
    WatchId watch_ = 0;
};

} // namespace platform
