// The context every test runs in: virtual-time run loop, in-memory settings and credentials, private
// temporary folders for every path root and the shipped deployment configuration. Shared instances are
// dropped when the test ends, so each test starts from a clean installation.
#pragma once

#include "platform/foundation/Context.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/MemoryUserDefaults.h"
#include "platform/runloop/ManualRunLoop.h"

namespace platform {

class TestContext : public Context {
public:
    // `defaults` pre-fills the settings store, as if an earlier run had left them.
    explicit TestContext(nlohmann::json defaults = nlohmann::json::object());
    ~TestContext() override;

    // Ends the "process" (drops every shared instance) and starts it again on the same settings,
    // credentials and folders.
    void relaunch();

    ManualRunLoop& loop;
    MemoryUserDefaults& defaults;
    MemoryCredentialStore& credentials;

private:
    std::string root_;
};

} // namespace platform
