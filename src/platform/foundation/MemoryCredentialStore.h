// The credential store of tests: items in memory, and a switch that makes it behave like a desktop with no
// keyring (every store fails, nothing is found).
#pragma once

#include "platform/foundation/CredentialStore.h"

#include <map>

namespace platform {

class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> find(const std::string& account) override;
    bool store(const std::string& account, const std::string& secret) override;
    bool remove(const std::string& account) override;

    void setAvailable(bool available) { available_ = available; }
    const std::map<std::string, std::string>& items() const { return items_; }

private:
    bool available_ = true;
    std::map<std::string, std::string> items_;
};

} // namespace platform
