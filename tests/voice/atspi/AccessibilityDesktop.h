// A desktop with assistive technologies switched on, all of the test's own: a private Xvfb, a private
// session bus taken as this process's session bus, the accessibility bus launcher and registry on it, and
// the Qt text window as another application's text field. Everything stops when the object goes.
#pragma once

#include "support/PrivateBus.h"
#include "support/SystemBusOverride.h"
#include "support/XvfbServer.h"

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

namespace voicetest {

class AccessibilityDesktop {
public:
    AccessibilityDesktop();
    ~AccessibilityDesktop();
    AccessibilityDesktop(const AccessibilityDesktop&) = delete;
    AccessibilityDesktop& operator=(const AccessibilityDesktop&) = delete;

    // Why the desktop cannot be had here (programs not installed); empty otherwise.
    const std::string& missing() const { return missing_; }
    // Why it did not start; empty when it runs.
    const std::string& error() const { return error_; }

    // What the launcher says assistive technologies are (org.a11y.Status IsEnabled).
    bool setEnabled(bool enabled);

    // The text window holding `text` with the caret at `caret` (UTF-16 units), reporting through files
    // beside `path`; its frame is (40, 60, 480, 240) from the top-left corner of the screen. A password
    // window holds a password line instead of a text area.
    pid_t openTextWindow(const std::string& path, const std::string& text, int caret, bool password = false);

    // Real time: asks again every few milliseconds until true or `seconds` have passed.
    static bool waitUntil(const std::function<bool()>& condition, double seconds = 20);

private:
    std::string accessibilityBusAddress() const;
    bool registryRuns() const;

    std::string missing_;
    std::string error_;
    std::string folder_;
    std::string launcherProgram_;
    std::string registryProgram_;
    std::unique_ptr<platform::XvfbServer> x_;
    std::unique_ptr<test::PrivateBus> bus_;
    std::unique_ptr<test::SessionBusOverride> sessionBus_;
    pid_t launcher_ = -1;
    pid_t registry_ = -1;
};

} // namespace voicetest
