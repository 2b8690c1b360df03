// The web-socket port: opens connections to ws:// and wss:// addresses. Installed in platform::Context;
// the app installs the Beast backend, tests the fake or the backend against a local server.
#pragma once

#include "platform/websocket/WebSocket.h"

#include <memory>

namespace platform {

class WebSocketConnector {
public:
    virtual ~WebSocketConnector() = default;

    // Starts connecting and returns at once; the outcome arrives as the opened or failed event.
    virtual std::unique_ptr<WebSocket> open(const std::string& url, WebSocketEvents events) = 0;
};

} // namespace platform
