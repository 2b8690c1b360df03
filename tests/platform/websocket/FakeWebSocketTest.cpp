/*
 * Plays the server's side of a fake socket by hand and checks that frames count only between open
 * and close, and that a dropped handle hears nothing more.
 */
#include "platform/websocket/FakeWebSocketConnector.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FakeWebSocket, SendsOnlyWhileOpenAndPlaysNothingOnceTheHandleIsGone) {
    LogCapture log;
    FakeWebSocketConnector connector;
    std::vector<std::string> seen;
    WebSocketEvents events;
    events.opened = [&] { seen.push_back("opened"); };
    events.text = [&](const std::string& text) { seen.push_back(text); };
    events.closed = [&](int code, const std::string&, bool) {
        seen.push_back("closed " + std::to_string(code));
    };
    auto socket = connector.open("ws://host/ws", events);
    // Still usable after the handle is reset, which lets the test play events at a socket nobody
    // holds.
    const auto peer = connector.last();
    EXPECT_EQ(peer->url, "ws://host/ws");

    socket->send("early");
    peer->open();
    socket->send("frame");
    peer->text("reply");
    socket->close(4000, "bye");
    socket->send("late");
    EXPECT_EQ(peer->sent, std::vector<std::string>{"frame"});
    EXPECT_EQ(peer->closeRequest, std::make_pair(4000, std::string("bye")));
    EXPECT_TRUE(log.contains("while not open"));

    socket.reset();
    EXPECT_FALSE(peer->held());
    peer->text("after");
    peer->close(1000, "", true);
    // No "closed" entry: the client's own close only left a request with the peer, and the peer's
    // close came after the reset.
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "reply"}));
}
