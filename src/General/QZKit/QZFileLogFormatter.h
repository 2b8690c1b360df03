// The kit's file line: "[yyyy-MM-dd HH:mm:ss.SSS ● file ● line ● level] function ● message".
#pragma once

#include <spdlog/formatter.h>

class QZFileLogFormatter : public spdlog::formatter {
public:
    void format(const spdlog::details::log_msg& message, spdlog::memory_buf_t& line) override;
    std::unique_ptr<spdlog::formatter> clone() const override;
};
