/*
 * Appends requests under a mutex and hands out copies, so later sends leave a reader's list
 * unchanged; completions are dropped.
 */
#include "platform/http/RecordingHttpTransport.h"

namespace platform {

void RecordingHttpTransport::send(HttpRequest request, std::function<void(HttpResponse)>) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

std::vector<HttpRequest> RecordingHttpTransport::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace platform
