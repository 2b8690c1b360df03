/*
 * Runs a Beast web-socket server on one thread of its own, while the test steers it from another.
 * accept() makes a connection object per socket, which goes through the TLS handshake if there is
 * one, reads the upgrade request, answers it and then reads messages in a loop. Each message goes
 * to received(), which records it and collects the replies; perform() queues them on the
 * connection and next() writes them one at a time. Calls from the test either change shared state
 * under the mutex or post work to the server's thread.
 */
#include "support/LocalWebSocketServer.h"

#include "platform/foundation/Context.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

namespace test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

class ServerConnection {
public:
    virtual ~ServerConnection() = default;
    // On the server's thread: queues one reply behind those still going out.
    virtual void perform(const WebSocketReply& reply) = 0;
};

// State shared by the test's thread and the server's. The connections refer to it by plain
// reference, so it has to outlive them.
struct LocalWebSocketServer::Impl {
    explicit Impl(Transport transport) : transport(transport) {}

    // The parse is told not to throw: text that is not JSON gives a discarded value, which is no
    // object, so the answer is false. {"end":true} matches; {"end":1} and {"end":"true"} do not.
    bool isEndFrame(const WebSocketFrame& frame) const {
        if (frame.kind != WebSocketFrame::Kind::text) return false;
        const auto json = nlohmann::json::parse(frame.data, nullptr, false);
        return json.is_object() && json.contains("end") && json["end"] == true;
    }

    // Records the frame and hands its replies on, held or at once.
    void received(const std::shared_ptr<ServerConnection>& connection, WebSocketFrame frame) {
        std::vector<WebSocketReply> replies;
        {
            // The script runs with this lock held, so it must not call back into a server method
            // that takes the mutex, such as frames() or onFrame(): the mutex is not recursive.
            std::lock_guard lock(mutex);
            frames.push_back(frame);
            // Wakes a test waiting in pumpUntil, so its predicate on the frames is checked again now.
            if (platform::Context::hasCurrent()) platform::Context::current().runLoop().post([] {});
            // A close frame is recorded but gets no reply, as the connection is ending.
            if (frame.kind == WebSocketFrame::Kind::close) return;
            if (script) replies = script(frame);
            // For an end frame the script's replies go first and the fixed ones follow.
            if (isEndFrame(frame)) replies.insert(replies.end(), endReplies.begin(), endReplies.end());
            if (hold) {
                // Held replies keep only a weak pointer, so a connection that ends in the meantime
                // is not kept alive by them.
                for (auto& reply : replies)
                    held.emplace_back(connection, std::move(reply));
                return;
            }
        }
        for (const auto& reply : replies)
            connection->perform(reply);
    }

    Transport transport;
    // Before the I/O context, so the connections it still holds at the end go first.
    asio::ssl::context tls{asio::ssl::context::tls_server};
    // A single thread runs this context, so its handlers never overlap. The connections' own
    // members and earlyPushes therefore need no lock.
    asio::io_context io;
    TestCertificateAuthority authority;
    tcp::acceptor acceptor{io};
    std::thread thread;

    // Guards the members from script to connections.
    mutable std::mutex mutex;
    Script script;
    std::vector<WebSocketReply> endReplies;
    bool hold = false;
    std::vector<std::pair<std::weak_ptr<ServerConnection>, WebSocketReply>> held;
    // The HTTP status to refuse upgrades with; 0 accepts them.
    int refusal = 0;
    std::vector<WebSocketFrame> frames;
    std::vector<std::string> targets;
    // Entries are added when an upgrade completes and never removed, so an index stays valid as a
    // connection's number. Weak pointers let finished connections go.
    std::vector<std::weak_ptr<ServerConnection>> connections;
    // Pushed before any connection finished its upgrade: the client can see the upgrade's answer before the
    // server's own handler has run, so these go to the first connection once it has.
    std::vector<WebSocketReply> earlyPushes;
};

namespace {

// One client's connection, with the same code for plain and TLS streams. Its pending handlers own
// it through `self`: when a step ends without starting another operation, the last pointer goes
// and the socket closes with it.
template <class Ws>
class Connection : public ServerConnection, public std::enable_shared_from_this<Connection<Ws>> {
public:
    static constexpr bool kTls = !std::is_same_v<Ws, websocket::stream<beast::tcp_stream>>;

    // The extra arguments go to the stream below: the TLS context for a TLS connection, none for a
    // plain one.
    template <class... Args>
    Connection(LocalWebSocketServer::Impl& server, tcp::socket socket, Args&... args)
        : server_(server), ws_(std::move(socket), args...) {}

    void start() {
        auto self = this->shared_from_this();
        if constexpr (kTls)
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
                if (!ec) self->readRequest();
            });
        else
            readRequest();
    }

    void perform(const WebSocketReply& reply) override {
        // Beast allows one write at a time on a stream, so only an idle connection starts writing
        // here. With three replies the first goes out at once and the other two wait for next() to
        // be called on its completion.
        outbox_.push_back(reply);
        if (!busy_) next();
    }

private:
    void readRequest() {
        auto self = this->shared_from_this();
        // The request is read by hand, not by the web-socket accept, so that it can be refused
        // with a plain HTTP answer and its target kept.
        http::async_read(ws_.next_layer(), buffer_, request_, [self](error_code ec, std::size_t) {
            if (!ec) self->answerUpgrade();
        });
    }

    void answerUpgrade() {
        int refusal = 0;
        {
            std::lock_guard lock(server_.mutex);
            refusal = server_.refusal;
        }
        auto self = this->shared_from_this();
        // With refuseUpgrades(503) the client gets an HTTP 503 and the socket is dropped. Such a
        // connection gets no number and no entry in targets.
        if (refusal) {
            refused_.result(static_cast<http::status>(refusal));
            refused_.version(request_.version());
            refused_.set(http::field::connection, "close");
            refused_.body() = "refused by the test";
            refused_.prepare_payload();
            http::async_write(ws_.next_layer(), refused_, [self](error_code, std::size_t) { self->drop(); });
            return;
        }
        ws_.async_accept(request_, [self](error_code ec) {
            if (ec) return;
            {
                std::lock_guard lock(self->server_.mutex);
                // The size before the push is this connection's index: 0 for the first, 1 for the
                // second.
                self->id_ = self->server_.connections.size();
                self->server_.connections.push_back(self);
                self->server_.targets.emplace_back(self->request_.target());
            }
            // The exchange leaves the list empty, so a second connection does not get the same
            // pushes again.
            for (const auto& reply : std::exchange(self->server_.earlyPushes, {}))
                self->perform(reply);
            self->read();
        });
    }

    void read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](error_code ec, std::size_t) {
            // The peer's close frame ends the read with this error and is recorded with its code
            // and reason. Any other error, such as a lost TCP connection, ends the loop without a
            // record.
            if (ec == websocket::error::closed) {
                const auto& reason = self->ws_.reason();
                self->server_.received(self, {self->id_, WebSocketFrame::Kind::close,
                                              std::string(reason.reason.data(), reason.reason.size()),
                                              reason.code});
                return;
            }
            if (ec) return;
            WebSocketFrame frame{
                self->id_, self->ws_.got_text() ? WebSocketFrame::Kind::text : WebSocketFrame::Kind::binary,
                beast::buffers_to_string(self->buffer_.data()), 0};
            // The read appends to the buffer, so without this the next frame would begin with this
            // one's bytes.
            self->buffer_.consume(self->buffer_.size());
            self->server_.received(self, std::move(frame));
            self->read();
        });
    }

    // Starts the reply at the front of the outbox. Call it only when no write is under way.
    void next() {
        if (outbox_.empty()) return;
        busy_ = true;
        auto self = this->shared_from_this();
        // The write uses this reply's bytes until it completes, so the reply stays in the outbox
        // until `done` pops it. Appending to a deque leaves references to its elements valid.
        const WebSocketReply& reply = outbox_.front();
        // The trailing pack lets one handler serve both operations: a write also reports a byte
        // count, a close only the error.
        auto done = [self](error_code ec, auto&&...) {
            self->busy_ = false;
            // After an error nothing more can be sent, so the waiting replies are thrown away.
            if (ec) return self->outbox_.clear();
            self->outbox_.pop_front();
            self->next();
        };
        switch (reply.kind) {
        case WebSocketReply::Kind::text:
        case WebSocketReply::Kind::binary:
            ws_.text(reply.kind == WebSocketReply::Kind::text);
            ws_.async_write(asio::buffer(reply.data), done);
            break;
        case WebSocketReply::Kind::close:
            ws_.async_close(
                websocket::close_reason(static_cast<websocket::close_code>(reply.closeCode), reply.data),
                done);
            break;
        case WebSocketReply::Kind::drop:
            // This empties the outbox, so `reply` must not be used afterwards and there is nothing
            // left to pop.
            drop();
            break;
        }
    }

    // Works on the TCP socket below the web-socket and TLS layers, so the peer sees the connection
    // end with no goodbye from either. Replies queued behind the drop are lost.
    void drop() {
        busy_ = false;
        outbox_.clear();
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    LocalWebSocketServer::Impl& server_;
    std::size_t id_ = 0;
    Ws ws_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> refused_;
    std::deque<WebSocketReply> outbox_;
    bool busy_ = false;
};

using PlainConnection = Connection<websocket::stream<beast::tcp_stream>>;
using TlsConnection = Connection<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

// Takes one client and then waits for the next. An error ends the chain, and no further clients
// are taken.
void accept(LocalWebSocketServer::Impl& server) {
    server.acceptor.async_accept([&server](error_code ec, tcp::socket socket) {
        if (ec) return;
        if (server.transport == LocalWebSocketServer::Transport::tls)
            std::make_shared<TlsConnection>(server, std::move(socket), server.tls)->start();
        else
            std::make_shared<PlainConnection>(server, std::move(socket))->start();
        accept(server);
    });
}

} // namespace

LocalWebSocketServer::LocalWebSocketServer(Transport transport) : impl_(std::make_unique<Impl>(transport)) {
    if (transport == Transport::tls) {
        const auto issued = impl_->authority.issueServerCertificate();
        // The certificate and key must be in the context before the first client arrives, since
        // each TLS stream takes its settings from the context when it is made.
        impl_->tls.use_certificate_chain(asio::buffer(issued.certificatePem));
        impl_->tls.use_private_key(asio::buffer(issued.keyPem), asio::ssl::context::pem);
    }
    // Port 0 lets the system choose a free one, which port() reads back from the acceptor.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    // Has to come before the thread starts: run() returns at once when the context has no work.
    accept(*impl_);
    impl_->thread = std::thread([this] { impl_->io.run(); });
}

LocalWebSocketServer::~LocalWebSocketServer() {
    // Stopping abandons the pending operations, and the join makes sure no handler is still
    // running when the state is destroyed.
    impl_->io.stop();
    impl_->thread.join();
}

int LocalWebSocketServer::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string LocalWebSocketServer::url(const std::string& target) const {
    const bool tls = impl_->transport == Transport::tls;
    return std::string(tls ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(port()) + target;
}

const TestCertificateAuthority& LocalWebSocketServer::authority() const {
    return impl_->authority;
}

void LocalWebSocketServer::onFrame(Script script) {
    std::lock_guard lock(impl_->mutex);
    impl_->script = std::move(script);
}

void LocalWebSocketServer::onEnd(std::vector<WebSocketReply> replies) {
    std::lock_guard lock(impl_->mutex);
    impl_->endReplies = std::move(replies);
}

// Turning the hold off does not send what is already held; that takes release(). Until then newer
// replies overtake the held ones.
void LocalWebSocketServer::holdReplies(bool hold) {
    std::lock_guard lock(impl_->mutex);
    impl_->hold = hold;
}

void LocalWebSocketServer::release() {
    // Writes may only start on the server's thread, so this returns before the replies go out. The
    // hold itself stays as it was, and later replies wait again.
    asio::post(impl_->io, [impl = impl_.get()] {
        decltype(impl->held) held;
        {
            std::lock_guard lock(impl->mutex);
            held.swap(impl->held);
        }
        for (const auto& [connection, reply] : held)
            if (auto live = connection.lock()) live->perform(reply);
    });
}

void LocalWebSocketServer::refuseUpgrades(int httpStatus) {
    std::lock_guard lock(impl_->mutex);
    impl_->refusal = httpStatus;
}

void LocalWebSocketServer::push(const WebSocketReply& reply) {
    // The reply is copied, as the caller's may be gone when the handler runs.
    asio::post(impl_->io, [impl = impl_.get(), reply] {
        std::vector<std::weak_ptr<ServerConnection>> connections;
        {
            std::lock_guard lock(impl->mutex);
            connections = impl->connections;
        }
        // True only until the first upgrade completes. Once all connections have ended the list
        // still has their entries, so a push then reaches nobody and is not kept.
        if (connections.empty()) impl->earlyPushes.push_back(reply);
        for (const auto& connection : connections)
            if (auto live = connection.lock()) live->perform(reply);
    });
}

std::vector<WebSocketFrame> LocalWebSocketServer::frames() const {
    std::lock_guard lock(impl_->mutex);
    // A copy, so the test can look through it while the server records more.
    return impl_->frames;
}

std::size_t LocalWebSocketServer::frameCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames.size();
}

std::vector<std::string> LocalWebSocketServer::targets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->targets;
}

} // namespace test
