// Starts programs with posix_spawnp and an argument vector, standard input from /dev/null; each child is
// reaped when its process descriptor turns readable on the run loop, so no zombie is left and no thread
// waits.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/system/ProcessSpawner.h"

#include <map>
#include <sys/types.h>

namespace platform {

class PosixSpawner : public ProcessSpawner {
public:
    explicit PosixSpawner(RunLoop& loop) : loop_(loop) {}
    ~PosixSpawner() override;

    bool spawn(const std::vector<std::string>& argv, Completion done) override;

private:
    struct Child {
        pid_t pid;
        WatchId watch;
        Completion done;
    };
    void reap(int pidfd);

    RunLoop& loop_;
    // By process descriptor.
    std::map<int, Child> children_;
};

} // namespace platform
