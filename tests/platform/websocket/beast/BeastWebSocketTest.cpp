/*
 * Runs the Beast client against a local web-socket server and checks which events it reports, in
 * what order and how often. A test passes a Recorder's callbacks to open() and pumps the main loop
 * until the awaited event is there, since events are delivered through that loop. To show that
 * nothing more follows, settle() sends a whole second connection through the same worker before
 * the record is compared. The TLS tests add a server of their own and swap the connector for one
 * that was given an authority's certificate file.
 */
#include "platform/websocket/beast/BeastWebSocketConnector.h"
#include "support/LocalWebSocketServer.h"
#include "support/TestContext.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace platform;
using test::LocalWebSocketServer;
using test::WebSocketFrame;
using test::WebSocketReply;

namespace {

// Every event one socket reported, in order, as short texts; and whether each came on the main thread.
struct Recorder {
    // Fills the events by position: opened, text, binary, failed, closed. The callbacks point back
    // at this recorder, so it has to outlive the socket; the tests declare it first for that
    // reason.
    WebSocketEvents events() {
        return {[this] { note("opened"); }, [this](const std::string& text) { note("text:" + text); },
                [this](const std::vector<std::uint8_t>& bytes) {
                    note("binary:" + std::to_string(bytes.size()));
                },
                [this](const std::string& error) { note("failed:" + error); },
                [this](int code, const std::string& reason, bool clean) {
                    note("closed:" + std::to_string(code) + ":" + reason + (clean ? ":clean" : ":unclean"));
                }};
    }
    void note(std::string event) {
        // Once set it stays set, so a single event on another thread is enough to fail the check
        // at the end.
        offMain = offMain || !loop->isMainThread();
        seen.push_back(std::move(event));
    }
    // A connection ends in one of two ways, by failure or by closing, and waiting for either lets
    // a test go on at once if the wrong one comes.
    bool ended() const {
        for (const auto& event : seen)
            if (event.starts_with("failed:") || event.starts_with("closed:")) return true;
        return false;
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& event : seen)
            n += event.starts_with(prefix);
        return n;
    }

    // note() uses it without a check, so it must be set before the first event can come; the
    // fixture's open() does so.
    RunLoop* loop = nullptr;
    std::vector<std::string> seen;
    bool offMain = false;
};

// The prefix tells an answer made by the server from the text that was sent.
std::vector<WebSocketReply> echo(const WebSocketFrame& frame) {
    return {WebSocketReply::text("echo:" + frame.data)};
}

} // namespace

class BeastWebSocketTest : public ::testing::Test {
protected:
    std::unique_ptr<WebSocket> open(const std::string& url, Recorder& recorder) {
        recorder.loop = &context.loop;
        return connector->open(url, recorder.events());
    }
    std::unique_ptr<WebSocket> openAndWait(Recorder& recorder) {
        auto socket = open(server.url(), recorder);
        // Waits for any first event and not just for "opened", so a failure shows up in the
        // comparison below right away instead of after ten seconds. These are EXPECT checks
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(context.loop.pumpUntil([&] { return !recorder.seen.empty(); }, 10));
        EXPECT_EQ(recorder.seen, std::vector<std::string>{"opened"});
        return socket;
    }
    // A whole connection made and closed on the same worker: what an earlier socket still had queued
    // there has been handed to the main loop by then.
    void settle() {
        Recorder other;
        // Works only while the fixture's server accepts upgrades, so a test that made it refuse
        // them has to undo that first.
        auto socket = openAndWait(other);
        socket->close(WebSocket::kNormalClosure, "");
        ASSERT_TRUE(context.loop.pumpUntil([&] { return other.ended(); }, 10));
    }

    TestContext context;
    LocalWebSocketServer server;
    // Declared last and so destroyed first, while the loop it was given still exists.
    std::unique_ptr<BeastWebSocketConnector> connector =
        std::make_unique<BeastWebSocketConnector>(context.loop);
};

TEST_F(BeastWebSocketTest, CarriesChineseTextBothWaysAndLargeFramesOnTheMainThread) {
    server.onFrame(echo);
    Recorder recorder;
    auto socket = openAndWait(recorder);
    EXPECT_TRUE(socket->isOpen());
    const std::string chinese = "你好，世界：语音识别";
    const std::string large(64 * 1024, 'a');
    socket->send(chinese);
    socket->send(large);
    // Three events are "opened" and one for each text: the 65536 bytes must come back as a single
    // event, however they were split on the way.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.seen.size() == 3; }, 10));
    EXPECT_EQ(recorder.seen[1], "text:echo:" + chinese);
    EXPECT_EQ(recorder.seen[2], "text:echo:" + large);
    EXPECT_FALSE(recorder.offMain);
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].kind, WebSocketFrame::Kind::text);
    EXPECT_EQ(frames[0].data, chinese);
    EXPECT_EQ(frames[1].data, large);
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/ws"});
}

TEST_F(BeastWebSocketTest, BinaryAndNonJsonTextFromTheServerArriveAsTheyAre) {
    Recorder recorder;
    auto socket = openAndWait(recorder);
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would already end.
    server.push(WebSocketReply::binary(std::string("\x00\x01\x02", 3)));
    server.push(WebSocketReply::text("not json {"));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.seen.size() == 3; }, 10));
    EXPECT_EQ(recorder.seen[1], "binary:3");
    EXPECT_EQ(recorder.seen[2], "text:not json {");
}

TEST_F(BeastWebSocketTest, HeldRepliesToTheEndFrameGoOutWhenReleased) {
    server.holdReplies(true);
    // Only the frame with "end":true brings this reply and the other brings none, so "opened" and
    // one reply make two events.
    server.onEnd({WebSocketReply::text(R"({"status":200,"data":{"type":"LAST"}})")});
    Recorder recorder;
    auto socket = openAndWait(recorder);
    socket->send(R"({"end":false})");
    socket->send(R"({"end":true})");
    // The server now has both frames, so a record that still holds only "opened" shows that the
    // reply is being held and not just late.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return server.frameCount() == 2; }, 10));
    EXPECT_EQ(recorder.seen.size(), 1u);
    server.release();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.seen.size() == 2; }, 10));
    EXPECT_EQ(recorder.seen[1], R"(text:{"status":200,"data":{"type":"LAST"}})");
}

TEST_F(BeastWebSocketTest, AnOrderlyCloseCarriesItsCodeAndReasonEitherWay) {
    Recorder ours;
    auto socket = openAndWait(ours);
    socket->close(4001, "再见");
    // The socket counts as closed as soon as close() was called, before the server has answered.
    EXPECT_FALSE(socket->isOpen());
    ASSERT_TRUE(context.loop.pumpUntil([&] { return ours.ended(); }, 10));
    // The server answers with the code alone.
    EXPECT_EQ(ours.seen.back(), "closed:4001::clean");
    // The close frame is counted among the server's frames. The server's record is kept apart from
    // the client's events, so it is waited for separately.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return server.frameCount() == 1; }, 10));
    EXPECT_EQ(server.frames()[0].kind, WebSocketFrame::Kind::close);
    EXPECT_EQ(server.frames()[0].closeCode, 4001);
    EXPECT_EQ(server.frames()[0].data, "再见");

    Recorder theirs;
    auto second = openAndWait(theirs);
    // The client may see the upgrade before the server has taken the connection in; a push before that
    // would go only to the first, closed one.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return server.targets().size() == 2; }, 10));
    server.push(WebSocketReply::close(4002, "服务结束"));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return theirs.ended(); }, 10));
    EXPECT_FALSE(second->isOpen());
    // Gives a second end event, if there were one, time to arrive before the whole record is
    // compared.
    settle();
    EXPECT_EQ(theirs.seen, (std::vector<std::string>{"opened", "closed:4002:服务结束:clean"}));
}

TEST_F(BeastWebSocketTest, EachFailureIsReportedExactlyOnce) {
    std::string deadUrl;
    {
        // Lives only for this block: its address is kept, and once it is gone nothing listens
        // there.
        LocalWebSocketServer gone;
        deadUrl = gone.url();
    }
    struct Case {
        const char* name;
        // Hands the socket back so that it stays alive through settle(). With the handle dropped,
        // a second report would be silenced and the count of one would prove nothing.
        std::function<std::unique_ptr<WebSocket>(Recorder&)> run;
        const char* errorPart;
    };
    const Case cases[] = {
        {"refused upgrade",
         [&](Recorder& r) {
             server.refuseUpgrades(403);
             auto socket = open(server.url(), r);
             EXPECT_TRUE(context.loop.pumpUntil([&] { return r.ended(); }, 10));
             // Upgrades must work again before the loop calls settle(), which opens a connection
             // to this same server.
             server.refuseUpgrades(0);
             return socket;
         },
         "403"},
        {"nothing listening",
         [&](Recorder& r) {
             auto socket = open(deadUrl, r);
             EXPECT_TRUE(context.loop.pumpUntil([&] { return r.ended(); }, 10));
             return socket;
         },
         "cannot connect"},
        {"dropped connection",
         [&](Recorder& r) {
             // The connection is up before it is dropped, so this case shows that a loss after
             // opening is reported as a failure and not as a close.
             auto socket = openAndWait(r);
             server.onFrame([](const WebSocketFrame&) { return std::vector{WebSocketReply::drop()}; });
             socket->send("{}");
             EXPECT_TRUE(context.loop.pumpUntil([&] { return r.ended(); }, 10));
             server.onFrame({});
             return socket;
         },
         "connection lost"},
        {"not a web-socket address",
         [&](Recorder& r) {
             // A bad address still yields a socket, and its error comes as an event like the
             // others, so callers have one path for failures.
             auto socket = open("http://127.0.0.1/ws", r);
             EXPECT_TRUE(context.loop.pumpUntil([&] { return r.ended(); }, 10));
             return socket;
         },
         "not a ws://"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        auto socket = c.run(recorder);
        // Counting right after the first report would miss a second one still queued on the
        // worker.
        settle();
        EXPECT_EQ(recorder.count("failed:"), 1);
        EXPECT_EQ(recorder.count("closed:"), 0);
        EXPECT_NE(recorder.seen.back().find(c.errorPart), std::string::npos) << recorder.seen.back();
        EXPECT_FALSE(socket->isOpen());
    }
}

TEST_F(BeastWebSocketTest, ADroppedHandleGetsNoFurtherCallback) {
    server.onFrame([](const WebSocketFrame&) {
        return std::vector{WebSocketReply::text("1"), WebSocketReply::text("2"), WebSocketReply::text("3"),
                           WebSocketReply::close(4000, "done")};
    });
    Recorder recorder;
    recorder.loop = &context.loop;
    // Declared ahead of the callbacks, because the one for text reaches it by reference and resets
    // it.
    std::unique_ptr<WebSocket> socket;
    // The first reply lets go of the handle while the others are on their way or already posted.
    WebSocketEvents events = recorder.events();
    // The capture copies the recorder's own text callback before the assignment replaces it, so
    // the new one can still call it. The reset then destroys the socket from within its own
    // callback, which the client has to withstand.
    events.text = [&, text = events.text](const std::string& message) {
        text(message);
        socket.reset();
    };
    socket = connector->open(server.url(), events);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !recorder.seen.empty(); }, 10));
    socket->send("go");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !socket; }, 10));
    settle();
    // The server sent three texts and a close for the one frame; everything after "1" has to be
    // held back.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"opened", "text:1"}));
}

TEST_F(BeastWebSocketTest, SendingWhileNotOpenIsDropped) {
    Recorder recorder;
    auto socket = open(server.url(), recorder);
    // open() returns before the connection is up, so this first send really comes too early.
    EXPECT_FALSE(socket->isOpen());
    socket->send("too early");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !recorder.seen.empty(); }, 10));
    socket->send("in time");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return server.frameCount() == 1; }, 10));
    // Were the early text kept and sent on opening, it would be the first frame here.
    EXPECT_EQ(server.frames()[0].data, "in time");
}

TEST_F(BeastWebSocketTest, ClosingBeforeTheConnectionIsUpEndsIt) {
    Recorder recorder;
    auto socket = open(server.url(), recorder);
    socket->close(WebSocket::kNormalClosure, "");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.ended(); }, 10));
    settle();
    // The end carries the code that was asked for, 1000, but is unclean because no closing
    // handshake took place. It is a close and not a failure, since the client wanted it.
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"closed:1000::unclean"});
}

TEST_F(BeastWebSocketTest, AnUpgradeThatNeverComesFailsAtTheDeadline) {
    // The kernel takes the connection into the backlog, and nobody ever answers the upgrade.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one. getsockname then writes the chosen
    // port into this same structure, from which the address below is built.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // A deadline of 200 ms keeps the test short and lies far below the ten seconds of pumping, so
    // it is the connector that gives up first. The number returns in the error text.
    connector = std::make_unique<BeastWebSocketConnector>(context.loop, "", std::chrono::milliseconds(200));
    Recorder recorder;
    auto socket = open("ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ws", recorder);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.ended(); }, 10));
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"failed:no connection within 200 ms"});
    ::close(listener);
}

class BeastSecureWebSocketTest : public BeastWebSocketTest {
protected:
    // Writes the authority's certificate to a file, as the connector takes a path and not the
    // certificate itself. Each call writes to the same name in the test's temporary folder.
    std::string caFile(const test::TestCertificateAuthority& authority) {
        const std::string path = context.paths().temporary() + "/ca.pem";
        authority.writeCertificate(path);
        return path;
    }

    LocalWebSocketServer secure{LocalWebSocketServer::Transport::tls};
};

TEST_F(BeastSecureWebSocketTest, TrustsTheServerSignedByTheGivenAuthority) {
    secure.onFrame(echo);
    // Takes the place of the fixture's connector, which was not told about the test's authority.
    connector = std::make_unique<BeastWebSocketConnector>(context.loop, caFile(secure.authority()));
    Recorder recorder;
    auto socket = open(secure.url(), recorder);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !recorder.seen.empty(); }, 10));
    ASSERT_EQ(recorder.seen[0], "opened");
    socket->send("安全");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.seen.size() == 2; }, 10));
    EXPECT_EQ(recorder.seen[1], "text:echo:安全");
}

TEST_F(BeastSecureWebSocketTest, RefusesAServerSignedByAnUnknownAuthority) {
    // A proper authority that did not sign this server's certificate, so the refusal comes from
    // the missing trust and not from an unreadable file.
    const test::TestCertificateAuthority stranger("Someone Else");
    connector = std::make_unique<BeastWebSocketConnector>(context.loop, caFile(stranger));
    Recorder recorder;
    auto socket = open(secure.url(), recorder);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.ended(); }, 10));
    EXPECT_EQ(recorder.count("failed:"), 1);
    EXPECT_NE(recorder.seen.back().find("TLS handshake failed"), std::string::npos) << recorder.seen.back();
    // The handshake fails before the web-socket upgrade, so no frame can have reached the server.
    EXPECT_EQ(secure.frameCount(), 0u);
}

TEST_F(BeastSecureWebSocketTest, RefusesACertificateThatDoesNotNameTheHost) {
    connector = std::make_unique<BeastWebSocketConnector>(context.loop, caFile(secure.authority()));
    Recorder recorder;
    // The authority is the right one this time and only the host is written differently from the
    // server's own url(), so nothing but the name check can refuse it.
    auto socket = open("wss://127.0.0.1:" + std::to_string(secure.port()) + "/ws", recorder);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder.ended(); }, 10));
    EXPECT_NE(recorder.seen.back().find("TLS handshake failed"), std::string::npos) << recorder.seen.back();
}
