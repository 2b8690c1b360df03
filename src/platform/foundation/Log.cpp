#include "platform/foundation/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& sinkSlot() {
    static Log::Sink sink;
    return sink;
}
} // namespace

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    auto previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

void Log::write(const std::string& line) {
    Sink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = sinkSlot();
    }
    if (sink)
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace platform
