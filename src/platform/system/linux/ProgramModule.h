// Loads (dlopen) one of the program's own modules (found by `Paths::programModule`) the first time a
// feature needs it, so start-up does not map the libraries behind that feature. A module that does not load
// is reported once in the log, naming the feature that is off; the caller then goes on without it.
#pragma once

#include <string>

namespace platform {

class ProgramModule {
public:
    // The C entry `entryName` of the module at `path`, or null after a log line saying that `feature` is
    // unavailable and why. A loaded module stays for the life of the process.
    static void* entry(const std::string& path, const char* entryName, const std::string& feature);
};

} // namespace platform
