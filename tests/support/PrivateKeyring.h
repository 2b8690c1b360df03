// A GNOME keyring of a test's own: a private session bus, which the test's process takes as its session
// bus while this lives, and on demand a gnome-keyring-daemon serving the Secret Service on it, unlocked
// with a test password and keeping its files in folders of the test.
#pragma once

#include "support/PrivateBus.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace test {

class PrivateKeyring {
public:
    // `folder` holds the keyring's home, runtime and data folders.
    explicit PrivateKeyring(const std::string& folder);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Empty when the bus runs; else why not.
    const std::string& error() const { return bus_.error(); }
    const std::string& address() const { return bus_.address(); }
    // Starts the daemon and waits until it serves the Secret Service; empty on success, else why not.
    std::string startService(const std::string& password);

private:
    bool serviceOwned() const;

    PrivateBus bus_;
    std::string folder_;
    std::optional<std::string> previousAddress_;
    pid_t daemon_ = -1;
};

} // namespace test
