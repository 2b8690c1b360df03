/*
 * Feeds the parser two tables: addresses with the parts expected from each, and strings it must
 * refuse.
 */
#include "platform/websocket/WebSocketUrl.h"

#include <gtest/gtest.h>

using platform::WebSocketUrl;

TEST(WebSocketUrl, TakesAddressesApart) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        const char* port;
        const char* target;
        const char* hostHeader;
    };
    const Case cases[] = {
        {"ws://api.example.com/ws?region=out", false, "api.example.com", "80", "/ws?region=out",
         "api.example.com"},
        {"wss://api.example.com/ws", true, "api.example.com", "443", "/ws", "api.example.com"},
        {"WSS://Host:8443", true, "Host", "8443", "/", "Host:8443"},
        {"ws://127.0.0.1:9001?x=1#part", false, "127.0.0.1", "9001", "/?x=1", "127.0.0.1:9001"},
        {"ws://[::1]:8080/a", false, "::1", "8080", "/a", "[::1]:8080"},
        {"ws://host:80/", false, "host", "80", "/", "host"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto url = WebSocketUrl::parse(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->hostHeader(), c.hostHeader);
    }
}

TEST(WebSocketUrl, RefusesWhatIsNoWebSocketAddress) {
    // Port 0 and ports above 65535 are refused, and so are a user name, an unclosed bracket and
    // text right behind a bracket.
    for (const char* url : {"", "http://host/ws", "ws://", "ws:///ws", "ws://host:0/", "ws://host:65536/",
                            "ws://host:12a/", "ws://user@host/", "ws://[::1/", "ws://[::1]x/"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(WebSocketUrl::parse(url));
    }
}
