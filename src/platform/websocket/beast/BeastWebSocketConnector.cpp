#include "platform/websocket/beast/BeastWebSocketConnector.h"

#include "platform/websocket/WebSocketUrl.h"
#include "platform/websocket/beast/BeastNetwork.h"
#include "platform/websocket/beast/BeastSession.h"
#include "platform/websocket/beast/BeastWebSocket.h"

namespace platform {

BeastWebSocketConnector::BeastWebSocketConnector(RunLoop& mainLoop, const std::string& caFile,
                                                 std::chrono::milliseconds connectTimeout)
    : mainLoop_(mainLoop), caFile_(caFile), connectTimeout_(connectTimeout) {}

BeastWebSocketConnector::~BeastWebSocketConnector() = default;

std::shared_ptr<BeastNetwork> BeastWebSocketConnector::network() {
    std::lock_guard lock(mutex_);
    if (!network_) network_ = std::make_shared<BeastNetwork>(caFile_);
    return network_;
}

std::unique_ptr<WebSocket> BeastWebSocketConnector::open(const std::string& url, WebSocketEvents events) {
    auto relay = std::make_shared<BeastEventRelay>(mainLoop_, std::move(events));
    auto address = WebSocketUrl::parse(url);
    if (!address) {
        relay->failed("not a ws:// or wss:// address");
        return std::make_unique<BeastWebSocket>(nullptr, relay, nullptr);
    }
    auto network = this->network();
    std::shared_ptr<BeastConnection> connection;
    if (address->secure)
        connection = std::make_shared<BeastSession<TlsWebSocketStream>>(network->io, std::move(*address),
                                                                        relay, connectTimeout_, network->tls);
    else
        connection = std::make_shared<BeastSession<PlainWebSocketStream>>(network->io, std::move(*address),
                                                                          relay, connectTimeout_);
    connection->start();
    return std::make_unique<BeastWebSocket>(network, relay, connection);
}

} // namespace platform
