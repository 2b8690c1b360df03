#include "platform/hid/linux/HidrawInterface.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kUdevRule = "resources/udev/70-sorvane-receivers.rules";

std::int32_t resultOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return hid_result::notPermitted;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return hid_result::noDevice;
    case EINVAL:
        return hid_result::badArgument;
    default:
        return hid_result::error;
    }
}

std::int32_t writeTo(int fd, HIDReportType type, std::span<const std::uint8_t> report) {
    if (report.empty()) return hid_result::badArgument;
    if (type == HIDReportType::feature) {
        if (ioctl(fd, HIDIOCSFEATURE(report.size()), report.data()) < 0) return resultOf(errno);
        return hid_result::success;
    }
    const ssize_t n = write(fd, report.data(), report.size());
    if (n < 0) return resultOf(errno);
    return n == static_cast<ssize_t>(report.size()) ? hid_result::success : hid_result::error;
}

} // namespace

HidrawInterface::HidrawInterface(RunLoop& loop, HIDProperties properties)
    : loop_(loop), properties_(std::move(properties)) {}

HidrawInterface::~HidrawInterface() {
    close();
}

std::string HidrawInterface::describe() const {
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04X:%04X", properties_.vendorId, properties_.productId);
    return properties_.path + " (" + ids + ")";
}

std::int32_t HidrawInterface::open() {
    if (fd_ >= 0) return hid_result::success;
    const int fd = ::open(properties_.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            Log::write("cannot open " + describe() + ": permission denied; the udev rule " + kUdevRule +
                       " is not installed (see README)");
        else
            Log::write("cannot open " + describe() + ": " + std::strerror(error));
        return resultOf(error);
    }
    fd_ = fd;
    const std::uint64_t session = ++session_;
    std::weak_ptr<HidrawInterface> weak = weak_from_this();
    RunLoop* loop = &loop_;
    writer_ = std::make_unique<SerialQueue>("hidraw writer " + properties_.path);
    reader_ =
        std::make_unique<HidrawReader>(fd_, describe(), [weak, loop, session](std::vector<std::uint8_t> r) {
            // The reader thread only copies and posts; the interface is touched on the main thread alone.
            loop->post([weak, session, report = std::move(r)] {
                if (auto self = weak.lock()) self->deliver(session, report);
            });
        });
    return hid_result::success;
}

void HidrawInterface::deliver(std::uint64_t session, const std::vector<std::uint8_t>& report) {
    if (fd_ < 0 || session != session_ || !handler_) return;
    auto handler = handler_;
    handler(report);
}

void HidrawInterface::close() {
    if (fd_ < 0) return;
    // The reader and the writer are stopped and joined before their descriptor goes away.
    reader_.reset();
    writer_.reset();
    ::close(fd_);
    fd_ = -1;
    ++session_;
}

std::int32_t HidrawInterface::setReport(HIDReportType type, std::span<const std::uint8_t> report) {
    if (fd_ < 0) return hid_result::notOpen;
    return writeTo(fd_, type, report);
}

void HidrawInterface::writeReport(HIDReportType type, std::vector<std::uint8_t> report,
                                  WriteCompletion done) {
    RunLoop* loop = &loop_;
    auto finish = [loop, done = std::move(done)](std::int32_t result) {
        if (done) loop->post([done, result] { done(result); });
    };
    if (fd_ < 0) return finish(hid_result::notOpen);
    // The descriptor stays open until the writer has finished: `close` joins it first.
    writer_->async([fd = fd_, type, report = std::move(report), finish = std::move(finish)] {
        finish(writeTo(fd, type, report));
    });
}

} // namespace platform
