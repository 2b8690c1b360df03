// The settings store of tests: nothing touches the disk; every write and every flush is counted, so a test
// can tell "set to the same value" (no write) from "written again".
#pragma once

#include "platform/foundation/UserDefaults.h"

#include <map>

namespace platform {

class MemoryUserDefaults : public UserDefaults {
public:
    MemoryUserDefaults() = default;
    explicit MemoryUserDefaults(nlohmann::json initial) : UserDefaults(std::move(initial)) {}

    int writeCount() const { return writes_; }
    int writeCount(const std::string& key) const;
    int flushCount() const { return flushes_; }
    void resetCounts();

protected:
    void didSet(const std::string& key) override;
    bool persist(const nlohmann::json&) override;

private:
    int writes_ = 0;
    int flushes_ = 0;
    std::map<std::string, int> writesByKey_;
};

} // namespace platform
