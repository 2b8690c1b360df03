// The app's web-socket client: Boost.Beast over Asio, every connection on one worker thread, TLS through
// OpenSSL with the certificate and host name checked. Events reach their owners on the main run loop. The
// worker and the TLS settings (the trusted CAs read in) are made at the first connection, not at start-up.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/websocket/WebSocketConnector.h"

#include <chrono>
#include <mutex>
#include <string>

namespace platform {

class BeastNetwork;

class BeastWebSocketConnector : public WebSocketConnector {
public:
    // Connecting, TLS and the upgrade together may take this long before an attempt fails.
    static constexpr std::chrono::milliseconds kConnectTimeout{10'000};

    // `caFile`: a PEM file of the CAs that wss:// servers must be signed by; empty for the system's CAs.
    explicit BeastWebSocketConnector(RunLoop& mainLoop, const std::string& caFile = {},
                                     std::chrono::milliseconds connectTimeout = kConnectTimeout);
    ~BeastWebSocketConnector() override;

    std::unique_ptr<WebSocket> open(const std::string& url, WebSocketEvents events) override;

private:
    std::shared_ptr<BeastNetwork> network();

    RunLoop& mainLoop_;
    const std::string caFile_;
    std::chrono::milliseconds connectTimeout_;
    std::mutex mutex_;
    // Shared with every handle, so a handle kept past the connector still has its worker.
    std::shared_ptr<BeastNetwork> network_;
};

} // namespace platform
