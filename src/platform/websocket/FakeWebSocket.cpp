/*
 * Splits a fake connection into the owner's handle and a shared Peer that holds all its state. The
 * handle's calls are recorded in the peer, and the peer's methods run the owner's callbacks
 * directly. Destroying the handle clears held_, which turns later events into no-ops while the
 * records stay readable.
 */
#include "platform/websocket/FakeWebSocket.h"

#include "platform/foundation/Log.h"

namespace platform {

FakeWebSocket::FakeWebSocket(std::string url, WebSocketEvents events) : peer_(std::make_shared<Peer>()) {
    peer_->url = std::move(url);
    peer_->events_ = std::move(events);
}

FakeWebSocket::~FakeWebSocket() {
    peer_->held_ = false;
    peer_->open_ = false;
    peer_->events_ = {};
}

void FakeWebSocket::send(const std::string& text) {
    if (!peer_->open_) {
        Log::write("web socket: a message of " + std::to_string(text.size()) +
                   " bytes while not open, dropped");
        return;
    }
    peer_->sent.push_back(text);
}

void FakeWebSocket::close(int code, const std::string& reason) {
    // Runs no closed event: the test plays it with Peer::close(), which still gets through because
    // held_ stays true. A second call replaces the recorded request.
    peer_->open_ = false;
    peer_->closeRequest = std::make_pair(code, reason);
}

// Each event is copied out before it runs: the owner may let go of its handle inside the callback.
void FakeWebSocket::Peer::open() {
    if (!held_) return;
    // Set before the callback, so the owner can send from inside it.
    open_ = true;
    if (auto call = events_.opened) call();
}

void FakeWebSocket::Peer::text(const std::string& text) {
    if (auto call = events_.text; held_ && call) call(text);
}

void FakeWebSocket::Peer::binary(const std::vector<std::uint8_t>& bytes) {
    if (auto call = events_.binary; held_ && call) call(bytes);
}

void FakeWebSocket::Peer::fail(const std::string& error) {
    if (!held_) return;
    open_ = false;
    if (auto call = events_.failed) call(error);
}

void FakeWebSocket::Peer::close(int code, const std::string& reason, bool clean) {
    if (!held_) return;
    open_ = false;
    if (auto call = events_.closed) call(code, reason, clean);
}

} // namespace platform
