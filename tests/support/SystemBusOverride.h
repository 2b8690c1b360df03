// Points this process's system bus (DBUS_SYSTEM_BUS_ADDRESS) at a test's private bus while it lives, and
// gives the previous address back when it ends.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

class SystemBusOverride {
public:
    explicit SystemBusOverride(const std::string& address) {
        if (const char* current = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) previous_ = current;
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    }
    ~SystemBusOverride() {
        if (previous_)
            ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previous_->c_str(), 1);
        else
            ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
    SystemBusOverride(const SystemBusOverride&) = delete;
    SystemBusOverride& operator=(const SystemBusOverride&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace test
