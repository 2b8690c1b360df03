// The web-socket port of tests: every open() gives a FakeWebSocket, whose far end the test finds here
// in the order the connections were opened.
#pragma once

#include "platform/websocket/FakeWebSocket.h"
#include "platform/websocket/WebSocketConnector.h"

namespace platform {

class FakeWebSocketConnector : public WebSocketConnector {
public:
    std::unique_ptr<WebSocket> open(const std::string& url, WebSocketEvents events) override;

    const std::vector<std::shared_ptr<FakeWebSocket::Peer>>& peers() const { return peers_; }
    // The newest connection's far end; null before the first open().
    std::shared_ptr<FakeWebSocket::Peer> last() const { return peers_.empty() ? nullptr : peers_.back(); }

private:
    std::vector<std::shared_ptr<FakeWebSocket::Peer>> peers_;
};

} // namespace platform
