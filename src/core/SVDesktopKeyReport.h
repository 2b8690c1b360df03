// The chords the receiver types for the app in compatible mode. The receiver types exactly the keyboard
// report it is sent, so the report must hold this desktop's chord for the action: Control+C to copy (the
// Mac's Command, the HID left-GUI bit, is Super here, which GNOME takes for its own shortcuts).
#pragma once

#include <cstdint>

enum class SVDesktopChord { Copy, Paste, SwitchApplication, Forward, Back };

struct SVDesktopKeyReport {
    // The HID modifier byte (1 left Control, 4 left Alt) and the HID keyboard usage.
    std::uint8_t modifier;
    std::uint8_t usage;
    bool operator==(const SVDesktopKeyReport&) const = default;

    static SVDesktopKeyReport of(SVDesktopChord chord);
    // Asks the receiver to type the chord, through the device-command facade.
    static void send(SVDesktopChord chord);
};
