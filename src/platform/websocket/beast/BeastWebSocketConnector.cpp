#include "platform/websocket/beast/BeastWebSocketConnector.h"

#include "platform/websocket/WebSocketUrl.h"
#include "platform/websocket/beast/BeastNetwork.h"
#include "platform/websocket/beast/BeastSession.h"
#include "platform/websocket/beast/BeastWebSocket.h"

namespace platform {

BeastWebSocketConnector::BeastWebSocketConnector(RunLoop& mainLoop, const std::string& caFile,
                                                 std::chrono::milliseconds connectTimeout)
    : mainLoop_(mainLoop), connectTimeout_(connectTimeout), network_(std::make_shared<BeastNetwork>(caFile)) {
}

BeastWebSocketConnector::~BeastWebSocketConnector() = default;

std::unique_ptr<WebSocket> BeastWebSocketConnector::open(const std::string& url, WebSocketEvents events) {
    auto relay = std::make_shared<BeastEventRelay>(mainLoop_, std::move(events));
    auto address = WebSocketUrl::parse(url);
    if (!address) {
        relay->failed("not a ws:// or wss:// address");
        return std::make_unique<BeastWebSocket>(network_, relay, nullptr);
    }
    std::shared_ptr<BeastConnection> connection;
    if (address->secure)
        connection = std::make_shared<BeastSession<TlsWebSocketStream>>(
            network_->io, std::move(*address), relay, connectTimeout_, network_->tls);
    else
        connection = std::make_shared<BeastSession<PlainWebSocketStream>>(network_->io, std::move(*address),
                                                                          relay, connectTimeout_);
    connection->start();
    return std::make_unique<BeastWebSocket>(network_, relay, connection);
}

} // namespace platform
