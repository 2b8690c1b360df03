/*
 * Takes a web socket address apart by hand and rebuilds the Host header from the parts. parse()
 * cuts off the scheme, then splits the remainder into authority and target, and the authority into
 * host and port. IPv6 brackets are stripped from the stored host, and hostHeader() puts them back.
 */
#include "platform/websocket/WebSocketUrl.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::optional<WebSocketUrl> WebSocketUrl::parse(const std::string& url) {
    WebSocketUrl out;
    std::string rest;
    auto lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.starts_with("ws://")) {
        rest = url.substr(5);
    } else if (lower.starts_with("wss://")) {
        out.secure = true;
        rest = url.substr(6);
    } else {
        return std::nullopt;
    }
    const auto targetStart = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, targetStart);
    out.target = targetStart == std::string::npos ? "/" : rest.substr(targetStart);
    // The fragment is dropped and a leading slash ensured: ?x=1#top becomes ?x=1, then /?x=1.
    out.target = out.target.substr(0, out.target.find('#'));
    if (out.target.empty() || out.target[0] != '/') out.target = "/" + out.target;
    if (authority.find('@') != std::string::npos) return std::nullopt;
    std::string portText;
    if (authority.starts_with("[")) {
        const auto close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        out.host = authority.substr(1, close - 1);
        const std::string after = authority.substr(close + 1);
        if (!after.empty() && after[0] != ':') return std::nullopt;
        if (!after.empty()) portText = after.substr(1);
    } else {
        const auto colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) return std::nullopt;
    if (portText.empty()) portText = out.secure ? "443" : "80";
    // The length and digit checks run first, so stoul() can neither throw nor overflow.
    if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), ::isdigit) ||
        std::stoul(portText) == 0 || std::stoul(portText) > 65535)
        return std::nullopt;
    out.port = portText;
    return out;
}

std::string WebSocketUrl::hostHeader() const {
    // A colon in the host marks an IPv6 literal: ::1 with port 8080 gives [::1]:8080.
    const std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return port == (secure ? "443" : "80") ? name : name + ":" + port;
}

} // namespace platform
