// The reader thread of one open hidraw interface: blocks on the interface's descriptor together with a
// stop signal, hands each report read to its handler (on the reader thread) and ends when the descriptor
// fails (the device went away) or when the reader is destroyed, which joins the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class HidrawReader {
public:
    using ReportHandler = std::function<void(std::vector<std::uint8_t> report)>;

    // `name` names the interface in log lines. The descriptor stays owned by the caller.
    HidrawReader(int fd, std::string name, ReportHandler onReport);
    ~HidrawReader();
    HidrawReader(const HidrawReader&) = delete;
    HidrawReader& operator=(const HidrawReader&) = delete;

private:
    void run();

    int fd_;
    int stopFd_;
    std::string name_;
    ReportHandler onReport_;
    std::thread thread_;
};

} // namespace platform
