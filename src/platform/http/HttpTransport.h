// Sends HTTP requests for the app's clients and hands each outcome back on the main run loop: the port
// between the request logic (what to send, how to read the reply) and the library that moves the bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    double timeout = 10.0;
    // Called on the main loop with each piece of the body as it arrives, for streamed replies.
    std::function<void(const std::string&)> onData;
    // Called on the main loop as the body arrives: the bytes so far and the length the server announced,
    // negative when it announced none.
    std::function<void(std::int64_t received, std::int64_t expected)> onProgress;
};

struct HttpResponse {
    // 0 when the transfer itself failed.
    long status = 0;
    HttpHeaders headers;
    std::string body;
    // Set when the transfer failed (no connection, time-out, ...): the library's own code and text.
    int errorCode = 0;
    std::string errorText;

    bool transferred() const { return errorCode == 0; }
    // The value of a header field, compared without regard to case; empty when absent.
    std::string header(const std::string& name) const;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Starts the transfer and returns at once; `completion` runs once, on the main loop. Any thread.
    virtual void send(HttpRequest request, std::function<void(HttpResponse)> completion) = 0;
};

} // namespace platform
