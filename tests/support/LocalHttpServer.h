// A real HTTP server on 127.0.0.1 (ephemeral port) for tests: it records every request as received and
// answers each route from a script, so HTTP clients are tested against a peer that never leaves the machine.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

struct RecordedPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    // The request target exactly as it came on the wire, query and percent-escapes included.
    std::string target;
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string body;
    std::vector<RecordedPart> parts;

    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

struct ScriptedReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // Holds the request open until the server stops, for time-out tests.
    bool neverAnswer = false;
    // Sends the status line and headers, then closes the connection before the promised body.
    bool dropConnection = false;
};

class TestCertificateAuthority;

class LocalHttpServer {
public:
    LocalHttpServer();
    // The same over HTTPS, presenting a certificate for 127.0.0.1 that `authority` signs; its files go into
    // `folder`.
    LocalHttpServer(const TestCertificateAuthority& authority, const std::string& folder);
    ~LocalHttpServer();

    // "http://127.0.0.1:<port>" ("https://..." with a certificate)
    std::string baseUrl() const;
    int port() const { return port_; }

    // Answers requests of `method` to `path` (the path without the query) with `reply`; later scripts for
    // the same route replace earlier ones. Unscripted routes answer 404.
    void on(const std::string& method, const std::string& path, ScriptedReply reply);
    // Answers the route with whatever responder makes of each request (called on the server's thread,
    // under the server's lock); it takes precedence over a fixed script for the same route.
    using Responder = std::function<ScriptedReply(const RecordedRequest&)>;
    void on(const std::string& method, const std::string& path, Responder responder);
    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;

private:
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server);
    void handle(const std::string& method, const void* request, void* response);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    bool secure_ = false;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, ScriptedReply> script_;
    std::map<std::string, Responder> responders_;
    std::vector<RecordedRequest> requests_;
    std::thread thread_;
};

} // namespace test
