// Points this process's system bus (DBUS_SYSTEM_BUS_ADDRESS) or session bus (DBUS_SESSION_BUS_ADDRESS) at a
// test's private bus while it lives, and gives the previous address back when it ends.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

class BusAddressOverride {
public:
    BusAddressOverride(const char* variable, const std::string& address) : variable_(variable) {
        if (const char* current = std::getenv(variable_)) previous_ = current;
        ::setenv(variable_, address.c_str(), 1);
    }
    ~BusAddressOverride() {
        if (previous_)
            ::setenv(variable_, previous_->c_str(), 1);
        else
            ::unsetenv(variable_);
    }
    BusAddressOverride(const BusAddressOverride&) = delete;
    BusAddressOverride& operator=(const BusAddressOverride&) = delete;

private:
    const char* variable_;
    std::optional<std::string> previous_;
};

struct SystemBusOverride : BusAddressOverride {
    explicit SystemBusOverride(const std::string& address)
        : BusAddressOverride("DBUS_SYSTEM_BUS_ADDRESS", address) {}
};

struct SessionBusOverride : BusAddressOverride {
    explicit SessionBusOverride(const std::string& address)
        : BusAddressOverride("DBUS_SESSION_BUS_ADDRESS", address) {}
};

} // namespace test
