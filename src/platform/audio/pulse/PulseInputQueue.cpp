/*
 * Holds a server connection and at most one record stream at a time on a threaded main loop, whose
 * lock guards what the caller's methods and the loop's callbacks share. The constructor connects
 * and leaves the outcome in `status_`, which start() and stop() check first. Connecting and
 * starting both block in waitFor() until a state callback or a timer wakes them. From then on
 * readable() cuts the incoming bytes into buffers, and stop() gives back what did not fill one.
 */
#include "platform/audio/pulse/PulseInputQueue.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace platform {
namespace {

PulseInputQueue& self(void* user) {
    return *static_cast<PulseInputQueue*>(user);
}

// Settled means ready or failed, so whoever waits for it must still check which of the two it was.
bool contextSettled(pa_context* context) {
    const auto state = pa_context_get_state(context);
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

bool streamSettled(pa_stream* stream) {
    const auto state = pa_stream_get_state(stream);
    return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
}

} // namespace

PulseInputQueue::PulseInputQueue(const std::string& server, const AudioCaptureFormat& format,
                                 std::size_t bufferBytes, AudioCapture::Buffers onBuffer, double timeout)
    : format_(format), bufferBytes_(bufferBytes), onBuffer_(std::move(onBuffer)), timeout_(timeout) {
    loop_ = pa_threaded_mainloop_new();
    if (loop_) context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Sorvane");
    if (!context_) {
        status_ = PA_ERR_INTERNAL;
        return;
    }
    // Set before connecting, so that no state change goes by without waking the waiter.
    pa_context_set_state_callback(
        context_, [](pa_context*, void* user) { self(user).signal(); }, this);
    // The loop's thread is not running yet, so the context can be used without the lock up to the
    // start call; after it the lock is needed.
    if (pa_context_connect(context_, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        status_ = lastError();
        return;
    }
    pa_threaded_mainloop_lock(loop_);
    if (!waitFor([this] { return contextSettled(context_); }) ||
        pa_context_get_state(context_) != PA_CONTEXT_READY)
        status_ = expired_ ? PA_ERR_TIMEOUT : lastError();
    pa_threaded_mainloop_unlock(loop_);
}

// The order matters: the stream goes first, under the lock, then the thread is stopped without
// holding it. With no thread left the context can be released unlocked, and the loop goes last
// because the context uses its API.
PulseInputQueue::~PulseInputQueue() {
    if (stream_) {
        std::vector<std::uint8_t> ignored;
        stop(ignored);
    }
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
}

// A failure must not come out as 0, which callers read as success, so a context without an error
// code gives PA_ERR_UNKNOWN.
std::int32_t PulseInputQueue::lastError() const {
    const int error = context_ ? pa_context_errno(context_) : PA_ERR_INTERNAL;
    return error ? error : PA_ERR_UNKNOWN;
}

void PulseInputQueue::signal() {
    pa_threaded_mainloop_signal(loop_, 0);
}

void PulseInputQueue::expire() {
    expired_ = true;
    signal();
}

// Each call gets the full time allowed, counted from its own start; a timeout of 3.0 sets the
// timer 3,000,000 microseconds ahead.
bool PulseInputQueue::waitFor(const std::function<bool()>& done) {
    expired_ = false;
    pa_time_event* deadline = pa_context_rttime_new(
        context_, pa_rtclock_now() + static_cast<pa_usec_t>(timeout_ * 1e6),
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* user) { self(user).expire(); },
        this);
    // Waiting releases the lock so the loop's thread can run callbacks, and takes it again on
    // waking. Signals also arrive for states in between, so the condition is tested after every
    // wake-up.
    while (!done() && !expired_)
        pa_threaded_mainloop_wait(loop_);
    // Freed while the lock is held, so a timer that has not fired cannot do so later and mark
    // another wait as expired.
    if (deadline) pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
    // Asked once more, so a condition met just as the time ran out still counts.
    return done();
}

std::int32_t PulseInputQueue::start() {
    if (status_ != 0) return status_;
    pa_threaded_mainloop_lock(loop_);
    const pa_sample_spec spec{PA_SAMPLE_S16LE, format_.sampleRate,
                              static_cast<std::uint8_t>(format_.channels)};
    std::int32_t result = 0;
    // Two failures share this test. If `stream_` is set, the queue was already started and the
    // answer is PA_ERR_BADSTATE; if it is null, the stream could not be made. A stream that fails
    // to connect further down stays in `stream_` until stop() or the destructor releases it.
    if (stream_ || !(stream_ = pa_stream_new(context_, "Voice input", &spec, nullptr))) {
        result = stream_ ? PA_ERR_BADSTATE : lastError();
        pa_threaded_mainloop_unlock(loop_);
        return result;
    }
    pa_stream_set_state_callback(
        stream_, [](pa_stream*, void* user) { self(user).signal(); }, this);
    pa_stream_set_read_callback(
        stream_, [](pa_stream*, std::size_t, void* user) { self(user).readable(); }, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // These three apply to playback only; -1 leaves a value to the server.
    attributes.tlength = attributes.prebuf = attributes.minreq = static_cast<std::uint32_t>(-1);
    // Asking for fragments of one buffer keeps the server from batching a second's worth at a time.
    attributes.fragsize = static_cast<std::uint32_t>(bufferBytes_);
    // No source named: the server's default input, which the app points at the receiver's microphone.
    if (pa_stream_connect_record(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY) < 0)
        result = lastError();
    else if (!waitFor([this] { return streamSettled(stream_); }) ||
             pa_stream_get_state(stream_) != PA_STREAM_READY)
        result = expired_ ? PA_ERR_TIMEOUT : lastError();
    pa_threaded_mainloop_unlock(loop_);
    return result;
}

// On the loop's thread, with its lock held.
void PulseInputQueue::readable() {
    while (pa_stream_readable_size(stream_) > 0) {
        const void* data = nullptr;
        std::size_t size = 0;
        // Size 0 means nothing is there to read, and then nothing may be dropped either.
        if (pa_stream_peek(stream_, &data, &size) < 0 || size == 0) break;
        // A hole (data missing from the server's buffer) carries no samples and is skipped.
        if (data) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            pending_.insert(pending_.end(), bytes, bytes + size);
        }
        // Holes are dropped too, otherwise the next peek would return the same one again.
        pa_stream_drop(stream_);
    }
    // With buffers of 3200 bytes and 7000 pending, two are handed over and 600 bytes stay for the
    // next call. The handed bytes are erased once at the end, not after each buffer.
    std::size_t used = 0;
    for (; pending_.size() - used >= bufferBytes_; used += bufferBytes_)
        onBuffer_(std::vector<std::uint8_t>(pending_.begin() + used, pending_.begin() + used + bufferBytes_));
    pending_.erase(pending_.begin(), pending_.begin() + used);
}

std::int32_t PulseInputQueue::stop(std::vector<std::uint8_t>& remainder) {
    if (status_ != 0) return status_;
    pa_threaded_mainloop_lock(loop_);
    std::int32_t result = PA_ERR_BADSTATE;
    if (stream_) {
        // With the callbacks cleared under the lock, no further buffer is handed over once this
        // call has returned.
        pa_stream_set_read_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        // Only the reference is released; the cork request itself still goes out.
        if (pa_operation* cork = pa_stream_cork(stream_, 1, nullptr, nullptr)) pa_operation_unref(cork);
        result = pa_stream_disconnect(stream_) < 0 ? lastError() : 0;
        pa_stream_unref(stream_);
        stream_ = nullptr;
        // The remainder is handed over even if disconnecting failed. Without a stream `remainder`
        // is left untouched.
        remainder = std::move(pending_);
        pending_.clear();
    }
    pa_threaded_mainloop_unlock(loop_);
    return result;
}

} // namespace platform
