// Collects the lines written to platform::Log while it lives, so a test can check that bad input was
// reported; the previous sink comes back when it ends.
#pragma once

#include "platform/foundation/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

class LogCapture {
public:
    LogCapture() : previous_(Log::setSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~LogCapture() { Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

} // namespace platform
