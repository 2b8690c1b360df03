// The HTTP transport made at the first request: a run that sends nothing never loads the library that moves
// the bytes (and the dozens it pulls in), nor starts its worker. When none can be made, every request fails
// on the main loop with an error instead.
#pragma once

#include "platform/http/HttpTransport.h"
#include "platform/runloop/RunLoop.h"

#include <memory>
#include <mutex>

namespace platform {

class LazyHttpTransport : public HttpTransport {
public:
    // Makes the real transport, or null when it cannot be had; called once, on the first request's thread.
    using Maker = std::function<std::unique_ptr<HttpTransport>()>;
    // The error code of a request that had no transport.
    static constexpr int kNoTransport = -1;

    LazyHttpTransport(RunLoop& mainLoop, Maker make);

    void send(HttpRequest request, std::function<void(HttpResponse)> completion) override;

private:
    RunLoop& mainLoop_;
    Maker make_;
    std::once_flag made_;
    std::unique_ptr<HttpTransport> transport_;
};

} // namespace platform
