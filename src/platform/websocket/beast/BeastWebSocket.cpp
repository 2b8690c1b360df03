#include "platform/websocket/beast/BeastWebSocket.h"

#include "platform/foundation/Log.h"
#include "platform/websocket/beast/BeastConnection.h"
#include "platform/websocket/beast/BeastEventRelay.h"
#include "platform/websocket/beast/BeastNetwork.h"

namespace platform {

BeastWebSocket::BeastWebSocket(std::shared_ptr<BeastNetwork> network, std::shared_ptr<BeastEventRelay> relay,
                               std::shared_ptr<BeastConnection> connection)
    : network_(std::move(network)), relay_(std::move(relay)), connection_(std::move(connection)) {}

BeastWebSocket::~BeastWebSocket() {
    relay_->silence();
    if (connection_) connection_->abort();
}

bool BeastWebSocket::isOpen() const {
    return relay_->isOpen();
}

void BeastWebSocket::send(const std::string& text) {
    if (!isOpen()) {
        Log::write("web socket: a message of " + std::to_string(text.size()) +
                   " bytes while not open, dropped");
        return;
    }
    connection_->send(text);
}

void BeastWebSocket::close(int code, const std::string& reason) {
    relay_->markClosing();
    if (connection_) connection_->close(code, reason);
}

} // namespace platform
