// Starts helper programs (the desktop's opener) from an argument vector, never through a shell, so no
// character of an address or a path can be read as a command.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ProcessSpawner {
public:
    // Called on the main run loop with the program's exit status (128 + the signal when a signal ended it).
    using Completion = std::function<void(int exitStatus)>;

    virtual ~ProcessSpawner() = default;
    // Starts argv[0], found on PATH, with argv as its arguments; false (and no completion) when it could
    // not be started. Main thread only.
    virtual bool spawn(const std::vector<std::string>& argv, Completion done) = 0;
};

} // namespace platform
