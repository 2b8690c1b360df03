/*
 * Keeps the far end of each socket it opens, so tests can reach it after the owner drops the
 * handle.
 */
#include "platform/websocket/FakeWebSocketConnector.h"

namespace platform {

std::unique_ptr<WebSocket> FakeWebSocketConnector::open(const std::string& url, WebSocketEvents events) {
    auto socket = std::make_unique<FakeWebSocket>(url, std::move(events));
    peers_.push_back(socket->peer());
    return socket;
}

} // namespace platform
