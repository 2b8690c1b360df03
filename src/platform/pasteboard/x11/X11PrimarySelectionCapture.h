// Captures the selection on an X11 desktop from the PRIMARY selection, which the selecting program sets
// when the drag ends: the clipboard is never touched and no key is sent (a Control+C typed into a terminal
// would interrupt the program running there). The owner is asked without blocking, since it may be this
// very process or hung, and given a time-out to answer.
#pragma once

#include "platform/pasteboard/SelectionCapture.h"
#include "platform/runloop/Timer.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class X11PrimarySelectionCapture : public SelectionCapture {
public:
    static constexpr double kReadDelaySeconds = 0.2;
    static constexpr double kAnswerSeconds = 1.0;

    X11PrimarySelectionCapture(X11Connection& connection, RunLoop& loop);
    ~X11PrimarySelectionCapture() override;
    X11PrimarySelectionCapture(const X11PrimarySelectionCapture&) = delete;
    X11PrimarySelectionCapture& operator=(const X11PrimarySelectionCapture&) = delete;

    // A capture asked while another waits ends the older one without a text.
    void capture(Done done) override;

private:
    void request();
    void onEvent(const XEvent& event);
    std::optional<std::string> takeProperty();
    void finish(std::optional<std::string> text);

    X11Connection& x_;
    RunLoop& loop_;
    Window window_;
    Atom primary_, utf8_, property_, incr_;
    X11Connection::ListenerId listener_;
    Timer delay_;
    Timer answer_;
    Done done_;
    bool asked_ = false;
};

} // namespace platform
