// One connection on the worker thread, over plain TCP or TLS: resolve, connect, (TLS handshake with the
// host name checked,) upgrade, then one read at a time and one write at a time from a queue. Every
// outcome goes to the relay exactly once: opened, then text and binary, then failed or closed.
#pragma once

#include "platform/websocket/WebSocketUrl.h"
#include "platform/websocket/beast/BeastConnection.h"
#include "platform/websocket/beast/BeastEventRelay.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <memory>

namespace platform {

using PlainWebSocketStream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
using TlsWebSocketStream =
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

template <class Stream>
class BeastSession : public BeastConnection, public std::enable_shared_from_this<BeastSession<Stream>> {
public:
    // `connectTimeout`: how long connecting, TLS and the upgrade together may take before the attempt fails.
    template <class... StreamArgs>
    BeastSession(boost::asio::io_context& io, WebSocketUrl url, std::shared_ptr<BeastEventRelay> relay,
                 std::chrono::milliseconds connectTimeout, StreamArgs&... streamArgs)
        : resolver_(io), ws_(io, streamArgs...), deadline_(io), url_(std::move(url)),
          relay_(std::move(relay)), connectTimeout_(connectTimeout) {}

    void start() override {
        run([](BeastSession& s) { s.connect(); });
    }
    void send(std::string text) override {
        run([text = std::move(text)](BeastSession& s) mutable { s.queue(std::move(text)); });
    }
    void close(int code, std::string reason) override {
        run([code, reason = std::move(reason)](BeastSession& s) { s.closeOnWorker(code, reason); });
    }
    void abort() override {
        run([](BeastSession& s) { s.abortOnWorker(); });
    }

private:
    using error_code = boost::system::error_code;
    enum class State { idle, connecting, open, closing, ended };
    static constexpr bool kTls = std::is_same_v<Stream, TlsWebSocketStream>;

    template <class Fn> void run(Fn fn) {
        boost::asio::post(ws_.get_executor(),
                          [self = this->shared_from_this(), fn = std::move(fn)]() mutable { fn(*self); });
    }
    auto& tcp() { return boost::beast::get_lowest_layer(ws_); }

    void connect() {
        state_ = State::connecting;
        auto self = this->shared_from_this();
        deadline_.expires_after(connectTimeout_);
        deadline_.async_wait([self](error_code ec) {
            if (!ec) self->timeOut();
        });
        resolver_.async_resolve(url_.host, url_.port, [self](error_code ec, auto results) {
            if (ec) return self->fail(ec, "cannot resolve the host");
            self->tcp().async_connect(results, [self](error_code ec, const auto&) { self->connected(ec); });
        });
    }

    void connected(error_code ec) {
        if (ec) return fail(ec, "cannot connect");
        if constexpr (kTls) {
            SSL* ssl = ws_.next_layer().native_handle();
            error_code notAddress;
            boost::asio::ip::make_address(url_.host, notAddress);
            if (notAddress) {
                // The server name goes out for virtual hosting, and the certificate must carry it.
                SSL_set_tlsext_host_name(ssl, url_.host.c_str());
                SSL_set1_host(ssl, url_.host.c_str());
            } else {
                X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), url_.host.c_str());
            }
            auto self = this->shared_from_this();
            ws_.next_layer().async_handshake(boost::asio::ssl::stream_base::client, [self](error_code ec) {
                if (ec) return self->fail(ec, "TLS handshake failed");
                self->upgrade();
            });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        namespace websocket = boost::beast::websocket;
        ws_.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::client));
        auto self = this->shared_from_this();
        ws_.async_handshake(response_, url_.hostHeader(), url_.target, [self](error_code ec) {
            if (ec == websocket::error::upgrade_declined)
                return self->fail(ec, "upgrade refused with HTTP " +
                                          std::to_string(self->response_.result_int()));
            if (ec) return self->fail(ec, "upgrade failed");
            if (self->state_ != State::connecting) return;
            self->state_ = State::open;
            self->deadline_.cancel();
            self->relay_->opened();
            self->read();
        });
    }

    void timeOut() {
        if (state_ != State::connecting) return;
        timedOut_ = true;
        resolver_.cancel();
        tcp().close();
    }

    void read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](error_code ec, std::size_t) { self->received(ec); });
    }

    void received(error_code ec) {
        if (ec == boost::beast::websocket::error::closed) return finishClosed();
        if (ec) return fail(ec, "connection lost");
        if (state_ == State::ended) return;
        auto bytes = boost::beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        if (ws_.got_text())
            relay_->text(std::move(bytes));
        else
            relay_->binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        read();
    }

    void queue(std::string text) {
        if (state_ != State::open) return;
        outbox_.push_back(std::move(text));
        if (!writing_) writeNext();
    }

    void writeNext() {
        writing_ = true;
        ws_.text(true);
        auto self = this->shared_from_this();
        ws_.async_write(boost::asio::buffer(outbox_.front()), [self](error_code ec, std::size_t) {
            self->writing_ = false;
            if (ec) return self->fail(ec, "cannot send");
            self->outbox_.pop_front();
            if (!self->outbox_.empty())
                self->writeNext();
            else if (self->state_ == State::closing)
                self->sendClose();
        });
    }

    void closeOnWorker(int code, const std::string& reason) {
        if (state_ == State::idle || state_ == State::connecting) {
            endQuietly();
            relay_->closed(code, reason, false);
        } else if (state_ == State::open) {
            state_ = State::closing;
            closeReason_ = boost::beast::websocket::close_reason(
                static_cast<boost::beast::websocket::close_code>(code), reason);
            if (!writing_) sendClose();
        }
    }

    void sendClose() {
        auto self = this->shared_from_this();
        ws_.async_close(closeReason_, [self](error_code ec) {
            if (ec) return self->fail(ec, "closing failed");
            self->finishClosed();
        });
    }

    void abortOnWorker() {
        if (state_ == State::open && !writing_) {
            // A polite goodbye; whatever comes back is no longer reported.
            state_ = State::ended;
            ws_.async_close(boost::beast::websocket::close_code::normal,
                            [self = this->shared_from_this()](error_code) {});
            return;
        }
        if (state_ != State::ended) endQuietly();
    }

    void endQuietly() {
        state_ = State::ended;
        deadline_.cancel();
        resolver_.cancel();
        error_code ignored;
        tcp().socket().close(ignored);
    }

    void finishClosed() {
        if (state_ == State::ended) return;
        state_ = State::ended;
        const auto& reason = ws_.reason();
        relay_->closed(reason.code, std::string(reason.reason.data(), reason.reason.size()), true);
    }

    void fail(error_code ec, const std::string& what) {
        if (state_ == State::ended) return;
        const bool timedOut = timedOut_;
        endQuietly();
        relay_->failed(timedOut ? "no connection within " + std::to_string(connectTimeout_.count()) + " ms"
                                : what + ": " + ec.message());
    }

    boost::asio::ip::tcp::resolver resolver_;
    Stream ws_;
    boost::asio::steady_timer deadline_;
    WebSocketUrl url_;
    std::shared_ptr<BeastEventRelay> relay_;
    std::chrono::milliseconds connectTimeout_;
    boost::beast::websocket::response_type response_;
    boost::beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    boost::beast::websocket::close_reason closeReason_;
    State state_ = State::idle;
    bool writing_ = false;
    bool timedOut_ = false;
};

} // namespace platform
