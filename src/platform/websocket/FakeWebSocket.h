// The web socket of tests: records what its owner sends and closes, and plays the events a test scripts,
// at once on the calling (main) thread. Events played after the handle is gone reach no one, as with the
// real backend.
#pragma once

#include "platform/websocket/WebSocket.h"

#include <memory>
#include <optional>
#include <utility>

namespace platform {

class FakeWebSocket : public WebSocket {
public:
    // The far end of one connection as the test sees it; it outlives the handle.
    class Peer {
    public:
        std::string url;
        std::vector<std::string> sent;
        // The code and reason of the owner's close() call, if it made one.
        std::optional<std::pair<int, std::string>> closeRequest;

        // False once the owner let go of its handle.
        bool held() const { return held_; }
        bool isOpen() const { return open_; }

        void open();
        void text(const std::string& text);
        void binary(const std::vector<std::uint8_t>& bytes);
        void fail(const std::string& error);
        void close(int code, const std::string& reason, bool clean = true);

    private:
        friend class FakeWebSocket;
        WebSocketEvents events_;
        bool held_ = true;
        bool open_ = false;
    };

    FakeWebSocket(std::string url, WebSocketEvents events);
    ~FakeWebSocket() override;

    const std::shared_ptr<Peer>& peer() const { return peer_; }

    bool isOpen() const override { return peer_->open_; }
    void send(const std::string& text) override;
    void close(int code, const std::string& reason) override;

private:
    std::shared_ptr<Peer> peer_;
};

} // namespace platform
