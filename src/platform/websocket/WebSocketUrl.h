// A ws:// or wss:// address taken apart into what connecting needs: host, port and request target.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct WebSocketUrl {
    bool secure = false;
    std::string host;
    std::string port;
    // Path and query as they go into the request line; "/" when the address has no path.
    std::string target;

    // None for anything but a ws:// or wss:// address with a host (bracketed IPv6 literals included).
    static std::optional<WebSocketUrl> parse(const std::string& url);
    // The Host header's value: the host, with the port unless it is the scheme's default.
    std::string hostHeader() const;
};

} // namespace platform
