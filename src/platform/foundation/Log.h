// The platform layer's one way to report trouble. The app points the sink at its daily log; until then,
// and in tests that do not care, lines go to standard error.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Replaces the sink (an empty function restores standard error). Returns the previous sink.
    static Sink setSink(Sink sink);
    static void write(const std::string& line);
};

} // namespace platform
