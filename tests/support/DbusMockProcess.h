// One python3-dbusmock template serving on a given bus as if it were the system service, for the mocks of
// system services (BlueZ, logind): started by argument vector and waited for until it owns its name.
#pragma once

#include <sdbus-c++/sdbus-c++.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test {

// Starts `python3 -m dbusmock --template <name>` on the bus at `busAddress` (taken as its system bus) and
// waits up to ten seconds of real time until `serviceName` has an owner on `connection`. Returns the mock's
// pid, or -1 with `error` saying why.
pid_t startDbusMock(const std::string& busAddress, const char* templateName, const char* serviceName,
                    sdbus::IConnection& connection, std::string& error);
// The same for any mock dbusmock makes from `arguments` (a template, or a name, path and interface), on the
// bus that `busVariable` ("DBUS_SESSION_BUS_ADDRESS=...") names to it.
pid_t startDbusMockOf(const std::vector<std::string>& arguments, const std::string& busVariable,
                      const char* serviceName, sdbus::IConnection& connection, std::string& error);

// The argument lists of every call of `method` that the mock's object logged, oldest first.
std::vector<std::vector<sdbus::Variant>> mockCalls(sdbus::IProxy& object, const std::string& method);

} // namespace test
