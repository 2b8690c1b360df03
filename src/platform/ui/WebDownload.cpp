/*
 * Carries one download between the engine and its delegate: begin asks for a destination, the
 * answer accepts or cancels at the engine, and progress and end pass on what the engine reports.
 */
#include "platform/ui/WebDownload.h"

#include "platform/foundation/Log.h"
#include "platform/ui/WebEngine.h"

namespace ui {

WebDownload::WebDownload(WebEngine& engine, std::uint64_t id, std::string url, std::string mimeType,
                         std::string suggestedFilename)
    : engine_(engine), id_(id), url_(std::move(url)), mimeType_(std::move(mimeType)),
      suggestedFilename_(std::move(suggestedFilename)) {}

void WebDownload::begin() {
    if (!delegate_) {
        platform::Log::write("web download cancelled: nobody takes it");
        cancel();
        return;
    }
    // The answer may come after the download has ended (and the view has let go of it).
    delegate_->decideDestination(*this, suggestedFilename_, [weak = weak_from_this()](std::string path) {
        // The lock also fails for an object no shared_ptr owns, and the answer is then dropped.
        auto self = weak.lock();
        if (!self || self->finished_) return;
        if (path.empty()) {
            self->cancel();
            return;
        }
        self->destination_ = std::move(path);
        self->engine_.acceptDownload(self->id_, self->destination_);
    });
}

// Only asks the engine to stop; finished_ stays false until end runs.
void WebDownload::cancel() {
    if (finished_) return;
    engine_.cancelDownload(id_);
}

void WebDownload::progress(std::int64_t received, std::int64_t expected) {
    received_ = received;
    // A negative length keeps the last known one: (200, 1000) then (500, -1) leaves 1000 expected.
    if (expected >= 0) expected_ = expected;
    if (delegate_) delegate_->downloadDidProgress(*this);
}

void WebDownload::end(const std::string& error) {
    if (finished_) return;
    // Set before the delegate hears of it, so a cancel from its callback does nothing.
    finished_ = true;
    if (!delegate_) return;
    if (error.empty())
        delegate_->downloadDidFinish(*this);
    else
        delegate_->downloadDidFail(*this, error);
}

} // namespace ui
