#include "platform/foundation/MemoryUserDefaults.h"

namespace platform {

int MemoryUserDefaults::writeCount(const std::string& key) const {
    auto it = writesByKey_.find(key);
    return it == writesByKey_.end() ? 0 : it->second;
}

void MemoryUserDefaults::resetCounts() {
    writes_ = 0;
    flushes_ = 0;
    writesByKey_.clear();
}

void MemoryUserDefaults::didSet(const std::string& key) {
    ++writes_;
    ++writesByKey_[key];
}

bool MemoryUserDefaults::persist(const nlohmann::json&) {
    ++flushes_;
    return true;
}

} // namespace platform
