// A system tray of our own for tests and the start-up benchmark: it owns the screen's tray selection,
// takes each icon that asks to dock (the XEmbed tray protocol Qt uses without a session bus), notes when
// the request came and embeds the icon in its own window.
#pragma once

#include <X11/Xlib.h>
#include <cstdint>
#include <vector>

namespace platform {

class TrayHost {
public:
    struct Dock {
        Window icon;
        // CLOCK_REALTIME in nanoseconds when the request was read.
        std::int64_t receivedNanoseconds;
    };

    explicit TrayHost(Display* display);
    ~TrayHost();
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    // Whether the tray selection is ours (another tray may hold it).
    bool ownsTray() const { return owns_; }
    // Reads the events that are waiting; docks the icons that asked.
    void processEvents();
    const std::vector<Dock>& docks() const { return docks_; }
    int fd() const { return ConnectionNumber(display_); }

private:
    void dock(Window icon);

    Display* display_;
    Window window_;
    Atom selection_, opcode_, xembed_;
    bool owns_ = false;
    std::vector<Dock> docks_;
};

} // namespace platform
