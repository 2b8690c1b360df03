// The credential store of the desktop: the Secret Service (GNOME Keyring, KWallet) through libsecret.
// Without a running keyring every call fails and the log says so once.
#pragma once

#include "platform/foundation/CredentialStore.h"

#include <string>

namespace platform {

class SecretCredentialStore : public CredentialStore {
public:
    // `application` tells this program's items apart from other programs' in the keyring.
    explicit SecretCredentialStore(std::string application);

    std::optional<std::string> find(const std::string& account) override;
    bool store(const std::string& account, const std::string& secret) override;
    bool remove(const std::string& account) override;

private:
    void reportUnavailable(const std::string& why);

    std::string application_;
    bool reported_ = false;
};

} // namespace platform
