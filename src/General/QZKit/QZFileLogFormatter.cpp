#include "General/QZKit/QZFileLogFormatter.h"

#include "General/QZKit/QZConsoleLogFormatter.h"
#include "General/QZKit/QZDateFormatter.h"

#include <chrono>
#include <spdlog/details/log_msg.h>

void QZFileLogFormatter::format(const spdlog::details::log_msg& message, spdlog::memory_buf_t& line) {
    // Whole milliseconds first, so the fraction the pattern shows is not lost to rounding.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(message.time.time_since_epoch()).count();
    const double seconds = static_cast<double>(milliseconds) / 1000.0;
    const std::string time = QZDateFormatter::format("yyyy-MM-dd HH:mm:ss.SSS", seconds);
    // The rest of the line is the console's, with the time in front inside the bracket.
    spdlog::memory_buf_t rest;
    QZConsoleLogFormatter().format(message, rest);
    line.append(std::string_view("["));
    line.append(time);
    line.append(std::string_view(" ● "));
    line.append(rest.data() + 1, rest.data() + rest.size());
}

std::unique_ptr<spdlog::formatter> QZFileLogFormatter::clone() const {
    return std::make_unique<QZFileLogFormatter>();
}
