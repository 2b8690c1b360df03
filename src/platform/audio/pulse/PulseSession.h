// One short connection to the PulseAudio server (PipeWire answers the same protocol) on the calling
// thread: it connects, runs the operations it is given to their end and gives up at a deadline, so a
// missing or hung server never holds the caller longer than that.
#pragma once

#include <string>

struct pa_context;
struct pa_mainloop;
struct pa_operation;

namespace platform {

class PulseSession {
public:
    // `server` as PulseAudio names servers; empty for the user's own. Waits up to `timeout` seconds in all.
    PulseSession(const std::string& server, double timeout);
    ~PulseSession();
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;

    bool isReady() const { return ready_; }
    pa_context* context() { return context_; }
    // Runs the operation until it is done; false when it failed, the connection broke or time ran out.
    // Takes the operation over (a null one, the result of a refused call, gives false).
    bool run(pa_operation* operation);
    // What went wrong, for the log.
    const std::string& trouble() const { return trouble_; }

private:
    // One turn of the loop, waiting no longer than the deadline allows; false once it has passed.
    bool step();

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    unsigned long long deadline_ = 0;
    bool ready_ = false;
    std::string trouble_;
};

} // namespace platform
