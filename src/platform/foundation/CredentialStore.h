// Secrets that must not sit in a settings file (the remembered sign-in password), one item per account.
// There is deliberately no clear-text fallback: a backend that cannot keep a secret reports failure.
#pragma once

#include <optional>
#include <string>

namespace platform {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> find(const std::string& account) = 0;
    // True when the backend accepted and kept the secret.
    virtual bool store(const std::string& account, const std::string& secret) = 0;
    // True when no item is left for the account afterwards.
    virtual bool remove(const std::string& account) = 0;
};

} // namespace platform
