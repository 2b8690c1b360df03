// The HTTP transport of the app: libcurl with one multi handle driven by a worker thread, so transfers
// run side by side and reuse connections; certificate checks stay on. Outcomes are posted to the main loop.
#pragma once

#include "platform/http/HttpTransport.h"
#include "platform/runloop/RunLoop.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class CurlHttpTransport : public HttpTransport {
public:
    // Servers are checked against the system's certificate store. `trustedCertificates` (a PEM file)
    // replaces it, for tests that run their own HTTPS server; the app never sets it.
    explicit CurlHttpTransport(RunLoop& mainLoop, std::string trustedCertificates = {});
    // Stops the worker; transfers still running are abandoned without calling back.
    ~CurlHttpTransport() override;

    void send(HttpRequest request, std::function<void(HttpResponse)> completion) override;

    // One request in flight; public only so libcurl's C callbacks can reach it.
    struct Transfer;

private:
    void run();
    void startQueued();
    void finish(void* easy, int result);

    RunLoop& mainLoop_;
    const std::string trustedCertificates_;
    void* multi_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> queued_;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace platform
