#include "platform/desktop/x11/X11ShowDesktop.h"

#include "support/XvfbFixture.h"

#include <X11/Xatom.h>

using namespace platform;

namespace {

// The test's client plays the window manager: it takes the root window's requests and keeps the state.
class ShowDesktopRequests : public XvfbFixture {
protected:
    void SetUp() override {
        XvfbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        XSelectInput(client->display(), client->root(), SubstructureRedirectMask);
        client->flush();
    }
    // The value the next request asks for; none when no request came.
    std::optional<long> request() {
        const Atom state = client->atom("_NET_SHOWING_DESKTOP");
        const auto event = client->waitForEvent(
            [&](const XEvent& e) { return e.type == ClientMessage && e.xclient.message_type == state; }, 5);
        if (!event) return std::nullopt;
        return event->xclient.data.l[0];
    }
    void setShowing(long value) {
        XChangeProperty(client->display(), client->root(), client->atom("_NET_SHOWING_DESKTOP"), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
        XSync(client->display(), False);
    }
};

TEST_F(ShowDesktopRequests, AskForTheOppositeOfTheRootWindowsState) {
    X11ShowDesktop desktop(*backend);
    desktop.toggle();
    EXPECT_EQ(request(), 1) << "no state set: the desktop is not shown";
    setShowing(1);
    desktop.toggle();
    EXPECT_EQ(request(), 0);
    setShowing(0);
    desktop.toggle();
    EXPECT_EQ(request(), 1);
}

} // namespace
