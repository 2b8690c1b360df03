/*
 * Redirects the process's system bus to a private one, runs the logind mock there and keeps one
 * proxy to its manager object for calls() and refuse(). Both need that proxy, which is not made
 * when the bus fails to start.
 */
#include "support/MockLogind.h"

#include "support/DbusMockProcess.h"
#include "support/spawnProgram.h"

namespace test {

MockLogind::MockLogind() {
    if (!bus_.error().empty()) {
        error_ = bus_.error();
        return;
    }
    systemBus_.emplace(bus_.address());
    connection_ = sdbus::createSystemBusConnection();
    mockPid_ = startDbusMock(bus_.address(), "logind", "org.freedesktop.login1", *connection_, error_);
    manager_ = sdbus::createProxy(*connection_, "org.freedesktop.login1", "/org/freedesktop/login1");
}

MockLogind::~MockLogind() {
    manager_.reset();
    connection_.reset();
    stopProgram(mockPid_);
}

std::vector<std::vector<sdbus::Variant>> MockLogind::calls(const std::string& method) {
    return mockCalls(*manager_, method);
}

void MockLogind::refuse(const std::string& method, const std::string& name) {
    // The mock runs this Python line whenever the method is called. The name is pasted between
    // single quotes, so it must not contain one.
    const std::string code = "raise dbus.exceptions.DBusException('not now', name='" + name + "')";
    manager_->callMethod("AddMethod")
        .onInterface("org.freedesktop.DBus.Mock")
        .withArguments("org.freedesktop.login1.Manager", method, "b", "", code);
}

} // namespace test
