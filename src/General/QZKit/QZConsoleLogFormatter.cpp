#include "General/QZKit/QZConsoleLogFormatter.h"

#include "General/QZKit/QZLogLevelLetter.h"

#include <filesystem>
#include <spdlog/details/log_msg.h>

void QZConsoleLogFormatter::format(const spdlog::details::log_msg& message, spdlog::memory_buf_t& line) {
    const char* file = message.source.filename ? message.source.filename : "";
    const char* function = message.source.funcname ? message.source.funcname : "";
    fmt::format_to(std::back_inserter(line), "[{} ● {} ● {}] {} ● {}\n",
                   std::filesystem::path(file).filename().string(), message.source.line,
                   QZLogLevelLetter(message.level), function,
                   std::string_view(message.payload.data(), message.payload.size()));
}

std::unique_ptr<spdlog::formatter> QZConsoleLogFormatter::clone() const {
    return std::make_unique<QZConsoleLogFormatter>();
}
