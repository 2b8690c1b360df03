// The kit's console line: "[file ● line ● level] function ● message", no time (the console adds its own).
#pragma once

#include <spdlog/formatter.h>

class QZConsoleLogFormatter : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& message, spdlog::memory_buf_t& line) override;
    std::unique_ptr<spdlog::formatter> clone() const override;
};
