// The letter a kit log line shows for its level: error "❌", warning "W", info "I", debug "D", anything
// else "V".
#pragma once

#include <spdlog/common.h>
#include <string_view>

inline std::string_view QZLogLevelLetter(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::err:
        return "❌";
    case spdlog::level::warn:
        return "W";
    case spdlog::level::info:
        return "I";
    case spdlog::level::debug:
        return "D";
    default:
        return "V";
    }
}
