#include "platform/foundation/MemoryCredentialStore.h"

namespace platform {

std::optional<std::string> MemoryCredentialStore::find(const std::string& account) {
    if (!available_) return std::nullopt;
    auto it = items_.find(account);
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::store(const std::string& account, const std::string& secret) {
    if (!available_) return false;
    items_[account] = secret;
    return true;
}

bool MemoryCredentialStore::remove(const std::string& account) {
    if (!available_) return false;
    items_.erase(account);
    return true;
}

} // namespace platform
