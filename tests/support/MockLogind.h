// systemd-logind as python-dbusmock's logind template plays it, on a private bus of its own: the test's
// process sees that bus as its system bus while the mock lives. It reads back the calls the app made and
// can make a method refuse.
#pragma once

#include "support/PrivateBus.h"
#include "support/SystemBusOverride.h"

#include <memory>
#include <optional>
#include <sdbus-c++/sdbus-c++.h>
#include <string>
#include <vector>

namespace test {

class MockLogind {
public:
    MockLogind();
    ~MockLogind();
    MockLogind(const MockLogind&) = delete;
    MockLogind& operator=(const MockLogind&) = delete;

    // Empty when the mock runs; else why not.
    const std::string& error() const { return error_; }

    // The argument lists of every call of the manager's `method`, oldest first.
    std::vector<std::vector<sdbus::Variant>> calls(const std::string& method);
    // From now on the manager's `method` (taking one boolean) fails with the D-Bus error `name`.
    void refuse(const std::string& method, const std::string& name);

private:
    PrivateBus bus_;
    std::string error_;
    pid_t mockPid_ = -1;
    std::optional<SystemBusOverride> systemBus_;
    std::unique_ptr<sdbus::IConnection> connection_;
    std::unique_ptr<sdbus::IProxy> manager_;
};

} // namespace test
