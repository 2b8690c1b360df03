// The owner's handle on one Beast connection. Main thread only; letting go of it silences its events
// and ends the connection on the worker.
#pragma once

#include "platform/websocket/WebSocket.h"

#include <memory>

namespace platform {

class BeastConnection;
class BeastEventRelay;
class BeastNetwork;

class BeastWebSocket : public WebSocket {
public:
    // `connection` is null for an address that could not be used; the relay has reported it.
    BeastWebSocket(std::shared_ptr<BeastNetwork> network, std::shared_ptr<BeastEventRelay> relay,
                   std::shared_ptr<BeastConnection> connection);
    ~BeastWebSocket() override;
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;

    bool isOpen() const override;
    void send(const std::string& text) override;
    void close(int code, const std::string& reason) override;

private:
    // The worker goes last, after the connection that runs on it.
    std::shared_ptr<BeastNetwork> network_;
    std::shared_ptr<BeastEventRelay> relay_;
    std::shared_ptr<BeastConnection> connection_;
};

} // namespace platform
