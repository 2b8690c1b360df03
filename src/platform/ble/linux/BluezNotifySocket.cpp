#include "platform/ble/linux/BluezNotifySocket.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

BluezNotifySocket::BluezNotifySocket(RunLoop& loop, int fd, std::uint16_t mtu, Handler onValue)
    : loop_(loop), fd_(fd), mtu_(mtu > 0 ? mtu : 23), onValue_(std::move(onValue)) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    watch_ = loop_.watch(fd_, [this] { drain(); });
}

BluezNotifySocket::~BluezNotifySocket() {
    stop();
}

void BluezNotifySocket::stop() {
    if (watch_) loop_.unwatch(watch_);
    watch_ = 0;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void BluezNotifySocket::drain() {
    // Everything waiting is read before any value is handed on, so a handler may end this socket.
    std::vector<std::vector<std::uint8_t>> values;
    bool closed = false;
    for (;;) {
        std::vector<std::uint8_t> value(mtu_);
        const ssize_t n = ::recv(fd_, value.data(), value.size(), 0);
        if (n > 0) {
            value.resize(static_cast<std::size_t>(n));
            values.push_back(std::move(value));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        // BlueZ closed its end: the link or the notifications went away.
        if (n < 0)
            Log::write(std::string("Bluetooth LE: a notification socket failed: ") + std::strerror(errno));
        closed = true;
        break;
    }
    if (closed) stop();
    for (auto& value : values)
        onValue_(std::move(value));
}

} // namespace platform
