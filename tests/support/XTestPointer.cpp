#include "support/XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace test {
namespace {

// One short connection a gesture, synced so the server has the events before the test waits on them.
template <class Act> void withDisplay(Act act) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    act(display);
    XSync(display, False);
    XCloseDisplay(display);
}

void buttonAt(int x, int y, bool press, bool release) {
    withDisplay([&](Display* d) {
        XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
        if (press) XTestFakeButtonEvent(d, 1, True, CurrentTime);
        if (release) XTestFakeButtonEvent(d, 1, False, CurrentTime);
    });
}

} // namespace

void movePointer(int x, int y) {
    buttonAt(x, y, false, false);
}

void clickAt(int x, int y) {
    buttonAt(x, y, true, true);
}

void pressAt(int x, int y) {
    buttonAt(x, y, true, false);
}

void releaseAt(int x, int y) {
    buttonAt(x, y, false, true);
}

} // namespace test
