// The start-up benchmark's tray: owns the display's tray, docks every icon that asks and prints one line
// "dock <CLOCK_REALTIME nanoseconds>" per request, until it is ended.
#include "support/TrayHost.h"

#include <cstdio>
#include <poll.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tray_host: no display\n");
        return 1;
    }
    platform::TrayHost tray(display);
    if (!tray.ownsTray()) {
        std::fprintf(stderr, "tray_host: another tray holds the selection\n");
        return 1;
    }
    std::size_t printed = 0;
    while (true) {
        tray.processEvents();
        for (; printed < tray.docks().size(); ++printed)
            std::printf("dock %lld\n", static_cast<long long>(tray.docks()[printed].receivedNanoseconds));
        std::fflush(stdout);
        pollfd watched{tray.fd(), POLLIN, 0};
        ::poll(&watched, 1, -1);
    }
}
