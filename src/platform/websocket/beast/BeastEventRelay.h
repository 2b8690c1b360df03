// The main-thread end of one connection: the worker hands it each event, and it posts the event to the
// main run loop, where it reaches the owner's callbacks only while the owner still holds its handle.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/websocket/WebSocket.h"

#include <memory>

namespace platform {

class BeastEventRelay : public std::enable_shared_from_this<BeastEventRelay> {
public:
    BeastEventRelay(RunLoop& mainLoop, WebSocketEvents events);

    // Any thread: each posts its event to the main loop.
    void opened();
    void text(std::string text);
    void binary(std::vector<std::uint8_t> bytes);
    void failed(std::string error);
    void closed(int code, std::string reason, bool clean);

    // Main thread only.
    bool isOpen() const { return open_; }
    void markClosing() { open_ = false; }
    // No event reaches the owner from now on, not even one already posted.
    void silence();

private:
    template <class Fn> void deliver(Fn fn);

    RunLoop& mainLoop_;
    WebSocketEvents events_;
    bool live_ = true;
    bool open_ = false;
};

} // namespace platform
