// A D-Bus daemon of a test's own, listening on a private socket and starting no services by itself, so
// only the peers the test runs answer on it.
#pragma once

#include <string>
#include <sys/types.h>

namespace test {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the bus runs; else why not.
    const std::string& error() const { return error_; }
    // The address clients connect to ("unix:path=...,guid=...").
    const std::string& address() const { return address_; }
    // The daemon goes away under everyone on it, as a bus that dies would.
    void stop();

private:
    std::string error_;
    std::string address_;
    std::string folder_;
    pid_t pid_ = -1;
};

} // namespace test
