/*
 * Downloads a list of MP3 addresses one by one and feeds the decoded sound to a PCM queue.
 * playQueue starts the chain at fetch(0), and each response handler moves on to the next index
 * whether or not its piece could be played. The end is reached from two sides, the last fetch and
 * the output running idle, so both call endIfDone, which reports when neither has work left.
 */
#include "translate/SVWebSpeechPlayer.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/http/HttpTransport.h"

namespace {

constexpr double kFetchTimeout = 15;

} // namespace

SVWebSpeechPlayer::SVWebSpeechPlayer() {
    auto& context = platform::Context::current();
    if (context.hasService<platform::PcmOutput>())
        pcm_ = std::make_unique<platform::PcmQueuePlayer>(context.runLoop(),
                                                          context.service<platform::PcmOutput>());
    if (pcm_)
        pcm_->setOnIdle([this] {
            sounding_ = false;
            endIfDone();
        });
}

// The flag is shared with the pending response handlers, which check it before they touch the
// destroyed player.
SVWebSpeechPlayer::~SVWebSpeechPlayer() {
    *alive_ = false;
}

void SVWebSpeechPlayer::playQueue(std::vector<std::string> urls) {
    items_ = std::move(urls);
    // Makes responses still under way for the old list be dropped on arrival.
    ++generation_;
    if (!pcm_) {
        platform::Log::write("web speech: this desktop has no sound output; nothing plays");
        return;
    }
    pcm_->clear();
    pcm_->play();
    fetching_ = true;
    sounding_ = false;
    endPending_ = true;
    // With an empty list this ends at once: index 0 is already past the last item, so onEnd_ runs
    // before playQueue returns.
    fetch(0);
}

void SVWebSpeechPlayer::pause() {
    if (pcm_) pcm_->pause();
}

// One address at a time, so the pieces queue in the order of the text.
void SVWebSpeechPlayer::fetch(std::size_t index) {
    if (index >= items_.size()) {
        fetching_ = false;
        endIfDone();
        return;
    }
    auto& context = platform::Context::current();
    if (!context.hasService<platform::HttpTransport>() || !context.hasService<platform::Mp3Decoder>()) {
        platform::Log::write("web speech: no network or MP3 decoder here; nothing plays");
        fetching_ = false;
        return;
    }
    platform::HttpRequest request;
    request.url = items_[index];
    request.timeout = kFetchTimeout;
    context.service<platform::HttpTransport>().send(std::move(request), [this, alive = alive_,
                                                                         generation = generation_, index](
                                                                            platform::HttpResponse response) {
        if (!*alive || generation != generation_) return;
        std::string error;
        if (!response.transferred() || response.status / 100 != 2)
            error = response.transferred() ? "status " + std::to_string(response.status) : response.errorText;
        std::optional<platform::DecodedAudio> audio;
        if (error.empty())
            audio = platform::Context::current().service<platform::Mp3Decoder>().decode(response.body, error);
        if (audio) {
            sounding_ = true;
            pcm_->enqueue(std::move(*audio));
        } else {
            platform::Log::write("web speech: piece " + std::to_string(index + 1) +
                                 " does not play: " + error);
        }
        fetch(index + 1);
    });
}

void SVWebSpeechPlayer::endIfDone() {
    // The output can run idle between two pieces while the next one is still loading; fetching_
    // keeps that from passing as the end.
    if (fetching_ || sounding_ || !endPending_) return;
    // Cleared before the call, so a handler that starts a new list does not have its fresh flag
    // wiped.
    endPending_ = false;
    if (onEnd_) onEnd_();
}
