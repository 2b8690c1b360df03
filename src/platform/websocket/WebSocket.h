// One web-socket connection, held by its owner: text goes out, and what happens on the line comes back
// through the events given when it was opened, always on the main run loop. Letting go of the handle
// closes the connection, and from then on none of its events reaches anyone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct WebSocketEvents {
    std::function<void()> opened;
    std::function<void(const std::string& text)> text;
    std::function<void(const std::vector<std::uint8_t>& bytes)> binary;
    // The connection could not be made or broke off; nothing follows.
    std::function<void(const std::string& error)> failed;
    // The connection ended with a close; `clean` when both ends exchanged their close frames.
    std::function<void(int code, const std::string& reason, bool clean)> closed;
};

class WebSocket {
public:
    // The normal closure of the protocol.
    static constexpr int kNormalClosure = 1000;

    virtual ~WebSocket() = default;

    // True from the opened event until failed, closed or close(). Main thread only.
    virtual bool isOpen() const = 0;
    // Queues one text message; dropped, with a log line, while the socket is not open.
    virtual void send(const std::string& text) = 0;
    // Starts the closing handshake (or gives up connecting); the closed event follows.
    virtual void close(int code = kNormalClosure, const std::string& reason = {}) = 0;
};

} // namespace platform
