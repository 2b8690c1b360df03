/*
 * Forwards requests to a transport that is built once, on first use.
 */
#include "platform/http/LazyHttpTransport.h"

namespace platform {

LazyHttpTransport::LazyHttpTransport(RunLoop& mainLoop, Maker make)
    : mainLoop_(mainLoop), make_(std::move(make)) {}

void LazyHttpTransport::send(HttpRequest request, std::function<void(HttpResponse)> completion) {
    // Concurrent first senders wait here for make_ to return; a null result is final.
    std::call_once(made_, [this] { transport_ = make_(); });
    if (transport_) {
        transport_->send(std::move(request), std::move(completion));
        return;
    }
    // Posted, not called, so the completion does not run inside send().
    mainLoop_.post([completion = std::move(completion)] {
        HttpResponse response;
        response.errorCode = kNoTransport;
        response.errorText = "no HTTP transport";
        if (completion) completion(std::move(response));
    });
}

} // namespace platform
