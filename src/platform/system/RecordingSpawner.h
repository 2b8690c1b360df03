// The spawner of tests: records every argument vector, starts nothing, and lets the test end each
// "process" with an exit status of its choice.
#pragma once

#include "platform/system/ProcessSpawner.h"

#include <utility>

namespace platform {

class RecordingSpawner : public ProcessSpawner {
public:
    bool spawn(const std::vector<std::string>& argv, Completion done) override {
        if (!startable_) return false;
        calls.push_back(argv);
        completions_.push_back(std::move(done));
        return true;
    }
    // Ends the index-th recorded process.
    void finish(std::size_t index, int exitStatus) {
        if (index < completions_.size() && completions_[index])
            std::exchange(completions_[index], {})(exitStatus);
    }
    void setStartable(bool startable) { startable_ = startable; }

    std::vector<std::vector<std::string>> calls;

private:
    bool startable_ = true;
    std::vector<Completion> completions_;
};

} // namespace platform
