/*
 * Starts python-dbusmock as a child process, waits until its service name appears on the bus, and
 * reads back the calls it has logged.
 */
#include "support/DbusMockProcess.h"

#include "support/spawnProgram.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <thread>

namespace test {

// Runs a mock from a named template, with the system bus address pointing at the given bus.
pid_t startDbusMock(const std::string& busAddress, const char* templateName, const char* serviceName,
                    sdbus::IConnection& connection, std::string& error) {
    return startDbusMockOf({"--template", templateName}, "DBUS_SYSTEM_BUS_ADDRESS=" + busAddress, serviceName,
                           connection, error);
}

// Returns -1 when the process cannot be started. When the name does not appear in time, it sets
// the error but still returns the pid, because the process exists and the caller has to end it. A
// valid pid alone is therefore no sign of success.
pid_t startDbusMockOf(const std::vector<std::string>& arguments, const std::string& busVariable,
                      const char* serviceName, sdbus::IConnection& connection, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is the child's standard output, so the mock's log does not mix with the test's.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> command{"/usr/bin/python3", "-m", "dbusmock"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawnProgram(command, {busVariable}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid <= 0) {
        error = "cannot start python3 -m dbusmock";
        return -1;
    }
    auto bus = sdbus::createProxy(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    // The mock needs a moment to claim its name; it gets ten seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        bool owned = false;
        // The bus itself is asked, which works before the mock is there to answer.
        bus->callMethod("NameHasOwner")
            .onInterface("org.freedesktop.DBus")
            .withArguments(serviceName)
            .storeResultsTo(owned);
        if (owned) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = std::string("the mock did not claim ") + serviceName;
    return pid;
}

// Each log entry is a timestamp and the arguments; the timestamp is dropped and the order of the
// log kept.
std::vector<std::vector<sdbus::Variant>> mockCalls(sdbus::IProxy& object, const std::string& method) {
    std::vector<sdbus::Struct<std::uint64_t, std::vector<sdbus::Variant>>> logged;
    object.callMethod("GetMethodCalls")
        .onInterface("org.freedesktop.DBus.Mock")
        .withArguments(method)
        .storeResultsTo(logged);
    std::vector<std::vector<sdbus::Variant>> out;
    for (const auto& call : logged)
        out.push_back(std::get<1>(call));
    return out;
}

} // namespace test
