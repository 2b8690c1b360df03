// The centre key's presses from the desktop: XTest clicks of the middle button reach the runner through the
// X11 global monitors, once each, over other applications' windows and over our own.
#include "KeyActionTestBed.h"
#include "platform/input/x11/X11EventMonitorPort.h"
#include "support/XvfbFixture.h"

#include <X11/extensions/XTest.h>

namespace {

using keyactiontest::ListeningRunner;
using keyactiontest::Reported;

class MiddleClicks : public platform::XvfbFixture {
protected:
    void SetUp() override {
        XvfbFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A context of the test's own, so the monitors go before the connection they were built on; the
        // outer loop reads the X server, the inner one keeps the runner's virtual time.
        inner = std::make_unique<platform::TestContext>();
        port = &inner->setService<platform::EventMonitorPort>(
            std::make_unique<platform::X11EventMonitorPort>(*backend));
        ups = port->addGlobalMonitor(platform::eventMaskFor(platform::EventType::OtherMouseUp),
                                     [this](const platform::InputEvent&) { ++released; });
        runner = &inner->setShared<SVKeyPressManager>(std::make_unique<ListeningRunner>(inner->loop));
        runner->startCenterMouseMonitor();
    }
    void TearDown() override {
        if (port) port->removeMonitor(ups);
        inner.reset();
    }
    // One middle click at the point, typed as the user would; returns once its release has arrived.
    bool click(int x, int y) {
        const int before = released;
        XTestFakeMotionEvent(client->display(), 0, x, y, CurrentTime);
        XTestFakeButtonEvent(client->display(), 2, True, CurrentTime);
        XTestFakeButtonEvent(client->display(), 2, False, CurrentTime);
        client->flush();
        return context.loop.pumpUntil([&] { return released > before; });
    }
    // What the runner was handed once the wait for a second click is over and no stray event came.
    std::vector<Reported> settled() {
        context.loop.pumpUntil([] { return false; }, 0.2);
        inner->loop.advance(1.0);
        return runner->reported;
    }

    std::unique_ptr<platform::TestContext> inner;
    platform::EventMonitorPort* port = nullptr;
    platform::EventMonitorToken ups = 0;
    int released = 0;
    ListeningRunner* runner = nullptr;
};

TEST_F(MiddleClicks, AClickOverTheDesktopIsOneSinglePress) {
    ASSERT_TRUE(click(50, 50));
    EXPECT_EQ(settled(), (std::vector<Reported>{{1, 2, 350}}));
}

TEST_F(MiddleClicks, AClickOverOneOfOurWindowsIsOneSinglePress) {
    // A window of the app's own connection that takes button events, as the app's windows do.
    Display* display = backend->display();
    const Window window = XCreateSimpleWindow(display, backend->root(), 100, 100, 200, 200, 0, 0, 0);
    XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | ExposureMask);
    XMapWindow(display, window);
    XSync(display, False);
    ASSERT_TRUE(click(150, 150));
    EXPECT_EQ(settled(), (std::vector<Reported>{{1, 2, 350}}));
    XDestroyWindow(display, window);
    backend->flush();
}

} // namespace
