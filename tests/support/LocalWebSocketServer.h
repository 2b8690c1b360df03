// A real web-socket server on 127.0.0.1 (ephemeral port) for tests, over plain TCP or TLS with a
// certificate the test made: it records every frame its clients send and answers from a script, and can
// hold its replies back, refuse the upgrade, close with a code, drop the TCP connection, or push binary
// and non-JSON text, so clients are tested against a peer that never leaves the machine.
#pragma once

#include "support/TestCertificateAuthority.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct WebSocketFrame {
    enum class Kind { text, binary, close };
    // Counts the accepted connections from 0.
    std::size_t connection = 0;
    Kind kind = Kind::text;
    // The message, or the close frame's reason.
    std::string data;
    int closeCode = 0;
};

struct WebSocketReply {
    enum class Kind { text, binary, close, drop };
    Kind kind = Kind::text;
    std::string data;
    int closeCode = 0;

    static WebSocketReply text(std::string text) { return {Kind::text, std::move(text), 0}; }
    static WebSocketReply binary(std::string bytes) { return {Kind::binary, std::move(bytes), 0}; }
    static WebSocketReply close(int code, std::string reason) {
        return {Kind::close, std::move(reason), code};
    }
    // Ends the TCP connection without a close frame.
    static WebSocketReply drop() { return {Kind::drop, {}, 0}; }
};

class LocalWebSocketServer {
public:
    enum class Transport { plain, tls };
    using Script = std::function<std::vector<WebSocketReply>(const WebSocketFrame&)>;

    explicit LocalWebSocketServer(Transport transport = Transport::plain);
    ~LocalWebSocketServer();
    LocalWebSocketServer(const LocalWebSocketServer&) = delete;
    LocalWebSocketServer& operator=(const LocalWebSocketServer&) = delete;

    int port() const;
    // "ws://127.0.0.1:<port><target>", or "wss://localhost:<port><target>" over TLS.
    std::string url(const std::string& target = "/ws") const;
    // The authority that signed the TLS certificate.
    const TestCertificateAuthority& authority() const;

    // Answers every text or binary frame with what the script returns (nothing when unset).
    void onFrame(Script script);
    // Answers each text frame whose JSON has "end" true with `replies`.
    void onEnd(std::vector<WebSocketReply> replies);
    // While held, replies wait; release() sends everything held, in order.
    void holdReplies(bool hold);
    void release();
    // Answers every later upgrade request with this HTTP status instead (0 accepts again).
    void refuseUpgrades(int httpStatus);
    // Sends `reply` on every connection still up; before the first upgrade completes, on that connection.
    void push(const WebSocketReply& reply);

    std::vector<WebSocketFrame> frames() const;
    std::size_t frameCount() const;
    // The request targets of the accepted upgrades, in order.
    std::vector<std::string> targets() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace test
