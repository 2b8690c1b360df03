/*
 * Runs a cpp-httplib server on a thread of its own and routes GET, POST, PUT and DELETE requests
 * for any path into handle, which records the request and then looks up its reply. The public
 * constructors delegate to the private one, which binds the port, starts the thread and returns
 * once the server is running. mutex_ guards the scripts, the responders, the recorded requests and
 * the stop flag, which the test's thread and the server's workers share.
 */
#include "support/LocalHttpServer.h"

#include "support/TestCertificateAuthority.h"

#include <fstream>
#include <httplib.h>
#include <stdexcept>
#include <strings.h>

namespace test {

// Names match without regard to case. Of repeated headers the first in the map is returned; an
// absent header and an empty value both give "", which hasHeader tells apart.
std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

LocalHttpServer::LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>()) {}

namespace {

// cpp-httplib reads its certificate and key from files.
std::unique_ptr<httplib::Server> secureServer(const TestCertificateAuthority& authority,
                                              const std::string& folder) {
    const auto issued = authority.issueServerCertificate("IP:127.0.0.1");
    const std::string certificate = folder + "/server-cert.pem", key = folder + "/server-key.pem";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // SSLServer opens it.
    std::ofstream(certificate, std::ios::binary) << issued.certificatePem;
    std::ofstream(key, std::ios::binary) << issued.keyPem;
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

} // namespace

LocalHttpServer::LocalHttpServer(const TestCertificateAuthority& authority, const std::string& folder)
    : LocalHttpServer(secureServer(authority, folder)) {
    secure_ = true;
}

LocalHttpServer::LocalHttpServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    // SSLServer reports a certificate or key it could not load through is_valid, not by throwing.
    if (!server_->is_valid()) throw std::runtime_error("the test HTTP server cannot take its certificate");
    // The method name is kept as a bare pointer, which is sound because the callers pass string
    // literals.
    auto handler = [this](const char* method) {
        return [this, method](const httplib::Request& request, httplib::Response& response) {
            handle(method, &request, &response);
        };
    };
    server_->Get(".*", handler("GET"));
    server_->Post(".*", handler("POST"));
    server_->Put(".*", handler("PUT"));
    server_->Delete(".*", handler("DELETE"));
    // Every kept-alive client connection holds one worker while it idles, so a client running many transfers
    // side by side would otherwise wait out the keep-alive time-out of the default small pool.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
    // Binding comes before the thread starts, so the port is known, and a failure can be thrown,
    // in the constructor's own thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test HTTP server cannot bind to 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop() that comes before the accept loop runs would be lost, so wait until it does; this takes
    // no more than the start of a thread.
    while (!server_->is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Set under the lock so that a held request cannot miss the change between testing the
        // flag and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Must come before the join: the server's thread ends only after its workers do, and a
    // neverAnswer request keeps its worker waiting.
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

std::string LocalHttpServer::baseUrl() const {
    return std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void LocalHttpServer::on(const std::string& method, const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    // Method and path form the key, as in "GET /items"; handle builds the same key from the
    // request.
    script_[method + " " + path] = std::move(reply);
}

void LocalHttpServer::on(const std::string& method, const std::string& path, Responder responder) {
    std::lock_guard lock(mutex_);
    responders_[method + " " + path] = std::move(responder);
}

std::vector<RecordedRequest> LocalHttpServer::requests() const {
    // Returns a copy taken under the lock, so requests that arrive later do not change what the
    // caller holds.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void LocalHttpServer::handle(const std::string& method, const void* opaqueRequest, void* opaqueResponse) {
    const auto& request = *static_cast<const httplib::Request*>(opaqueRequest);
    auto& response = *static_cast<httplib::Response*>(opaqueResponse);
    RecordedRequest recorded{method, request.target, request.path, {}, request.body, {}};
    for (const auto& [name, value] : request.headers)
        recorded.headers.emplace(name, value);
    for (const auto& [name, file] : request.files)
        recorded.parts.push_back({file.name, file.filename, file.content_type, file.content});

    std::unique_lock lock(mutex_);
    // Recorded before the route is looked up, so requests that end in 404 or are never answered
    // count too.
    requests_.push_back(std::move(recorded));
    const std::string route = method + " " + request.path;
    ScriptedReply reply;
    if (auto responder = responders_.find(route); responder != responders_.end()) {
        // The lock is held during this call, so a responder that calls on, requests or
        // requestCount on this server would deadlock.
        reply = responder->second(requests_.back());
    } else if (auto it = script_.find(route); it != script_.end()) {
        reply = it->second;
    } else {
        response.status = 404;
        return;
    }
    if (reply.neverAnswer) {
        // Waiting releases the mutex, so other requests are still served while this one hangs.
        stopped_.wait(lock, [this] { return stopping_; });
        return;
    }
    // `reply` is a copy of its own, so the response can be built without the lock.
    lock.unlock();
    response.status = reply.status;
    if (reply.dropConnection) {
        // Promises one byte more than the body and then fails the provider, so the transfer breaks
        // off even when the body is empty.
        response.set_content_provider(reply.body.size() + 1, reply.contentType.c_str(),
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(reply.body, reply.contentType.c_str());
}

} // namespace test
