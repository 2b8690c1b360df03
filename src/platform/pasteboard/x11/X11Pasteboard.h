// The general pasteboard on an X11 desktop: the CLIPBOARD selection (or another selection named at
// construction). While we own it, our hidden window answers other applications' requests for the text;
// otherwise the text is asked of its owner.
#pragma once

#include "platform/pasteboard/Pasteboard.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class X11Pasteboard : public Pasteboard {
public:
    // `readTimeout`: how long, in real seconds, a read waits for another application's answer.
    explicit X11Pasteboard(X11Connection& connection, double readTimeout = 1.0,
                           const char* selection = "CLIPBOARD");
    ~X11Pasteboard() override;

    void clear() override;
    bool setString(const std::string& text) override;
    std::optional<std::string> firstString() override;
    std::int64_t changeCount() const override { return changeCount_; }

private:
    void onEvent(const XEvent& event);
    void answer(const XSelectionRequestEvent& request);
    // Text that fits in one property; larger texts would need the incremental protocol, which we do not
    // speak, so they are refused instead of sent half.
    std::size_t largestText() const;

    X11Connection& x_;
    double readTimeout_;
    Window window_;
    Atom clipboard_, utf8_, plainUtf8_, targets_, property_, incr_;
    X11Connection::ListenerId listener_;
    bool owned_ = false;
    std::string text_;
    std::int64_t changeCount_ = 0;
};

} // namespace platform
