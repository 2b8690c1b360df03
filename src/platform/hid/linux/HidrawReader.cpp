#include "platform/hid/linux/HidrawReader.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {
// Large enough for any report a HID device can send in one piece.
constexpr std::size_t kReportBufferSize = 65535;
} // namespace

HidrawReader::HidrawReader(int fd, std::string name, ReportHandler onReport)
    : fd_(fd), stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), name_(std::move(name)),
      onReport_(std::move(onReport)) {
    if (stopFd_ < 0) throw std::runtime_error("cannot create the stop signal of a HID reader");
    thread_ = std::thread([this] { run(); });
}

HidrawReader::~HidrawReader() {
    const std::uint64_t one = 1;
    // The eventfd counter cannot overflow from one write, so the write always succeeds.
    [[maybe_unused]] auto written = write(stopFd_, &one, sizeof one);
    thread_.join();
    ::close(stopFd_);
}

void HidrawReader::run() {
    std::vector<std::uint8_t> buffer(kReportBufferSize);
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            Log::write("HID reader of " + name_ + " stopped: poll failed: " + std::strerror(errno));
            return;
        }
        if (fds[1].revents) return;
        if (fds[0].revents & POLLNVAL) return;
        const ssize_t n = read(fd_, buffer.data(), buffer.size());
        if (n > 0) {
            onReport_(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // Unplugging makes the descriptor fail; the removal itself arrives through the monitor.
        Log::write("HID reader of " + name_ + " ended: " + (n == 0 ? "end of data" : std::strerror(errno)));
        return;
    }
}

} // namespace platform
