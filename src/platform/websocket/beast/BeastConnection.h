// What the handle asks of one connection's worker side; each call only queues the work on the worker.
#pragma once

#include <string>

namespace platform {

class BeastConnection {
public:
    virtual ~BeastConnection() = default;
    virtual void start() = 0;
    virtual void send(std::string text) = 0;
    virtual void close(int code, std::string reason) = 0;
    // The owner is gone: end the connection without reporting anything.
    virtual void abort() = 0;
};

} // namespace platform
