// A transport for tests that need no network: it keeps every request as it was handed over and never
// answers, so a test can read exactly what a client would have sent.
#pragma once

#include "platform/http/HttpTransport.h"

#include <mutex>
#include <vector>

namespace platform {

class RecordingHttpTransport : public HttpTransport {
public:
    void send(HttpRequest request, std::function<void(HttpResponse)> completion) override;
    std::vector<HttpRequest> requests() const;

private:
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
};

} // namespace platform
