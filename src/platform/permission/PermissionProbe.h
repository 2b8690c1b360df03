// Asks the desktop whether the app may do what its features need: type into other programs and watch
// their keys, open the receivers' HID nodes, and read the screen. Each answer is taken afresh, so a grant
// made while the app runs shows at the next question.
#pragma once

namespace platform {

class PermissionProbe {
public:
    virtual ~PermissionProbe() = default;
    // Synthetic keys into other programs and a global key monitor.
    virtual bool isAccessibilityTrusted() = 0;
    // The receivers' connection state can be followed: their nodes may be opened.
    virtual bool isInputMonitoringGranted() = 0;
    // The screen's pixels can be read for snipping.
    virtual bool isScreenRecordingGranted() = 0;
};

} // namespace platform
