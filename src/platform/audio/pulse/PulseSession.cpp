/*
 * Turns a PulseAudio main loop by hand on the caller's thread, first until the context is ready,
 * then until each operation given to run() ends. Every turn goes through step(), which measures
 * against one deadline set at construction, so connecting and all later operations draw on the
 * same time.
 */
#include "platform/audio/pulse/PulseSession.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/rtclock.h>

namespace platform {

PulseSession::PulseSession(const std::string& server, double timeout)
    : loop_(pa_mainloop_new()), deadline_(pa_rtclock_now() + static_cast<pa_usec_t>(timeout * 1e6)) {
    if (!loop_) {
        trouble_ = "cannot make a PulseAudio main loop";
        return;
    }
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Sorvane");
    if (!context_ || pa_context_connect(context_, server.empty() ? nullptr : server.c_str(),
                                        PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        trouble_ = context_ ? pa_strerror(pa_context_errno(context_)) : "cannot make a PulseAudio context";
        return;
    }
    // When step() ends this loop it has already filled `trouble_`, and `ready_` stays false.
    while (step()) {
        const auto state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) {
            ready_ = true;
            return;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            trouble_ = pa_strerror(pa_context_errno(context_));
            return;
        }
    }
}

PulseSession::~PulseSession() {
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_mainloop_free(loop_);
}

bool PulseSession::step() {
    const pa_usec_t now = pa_rtclock_now();
    if (now >= deadline_) {
        trouble_ = "no answer from the sound server in time";
        return false;
    }
    // The wait is an int in microseconds, so 2 seconds left is 2,000,000 and the limit is about
    // 2147 seconds.
    if (pa_mainloop_prepare(loop_, static_cast<int>(deadline_ - now)) < 0 || pa_mainloop_poll(loop_) < 0 ||
        pa_mainloop_dispatch(loop_) < 0) {
        trouble_ = "the PulseAudio main loop stopped";
        return false;
    }
    return true;
}

bool PulseSession::run(pa_operation* operation) {
    if (!operation) {
        trouble_ = pa_strerror(pa_context_errno(context_));
        return false;
    }
    // The state is tested before step(), so an operation that is already done does not fail on a
    // passed deadline.
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && step()) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
            trouble_ = pa_strerror(pa_context_errno(context_));
            break;
        }
    }
    // Read before the reference is given up, and taken from the operation itself: one that
    // completed in the turn that broke the connection still counts as done.
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_unref(operation);
    return done;
}

} // namespace platform
