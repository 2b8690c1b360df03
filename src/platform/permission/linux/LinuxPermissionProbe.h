// The permissions on a Linux desktop. Accessibility: an X display with XTest (typing) and XInput2 (the
// global key monitor); a Wayland session without them has none. Input Monitoring: our udev rule is
// installed, or a present receiver's hidraw node opens. Screen Recording: a plain X server lets the root
// window be read; elsewhere (Wayland, XWayland, no display) only the desktop's screenshot portal can.
#pragma once

#include "platform/hid/HIDTypes.h"
#include "platform/permission/PermissionProbe.h"

#include <string>
#include <vector>

namespace platform {

class X11Connection;

class LinuxPermissionProbe : public PermissionProbe {
public:
    // The rule file the package installs, and the folders udev reads rules from.
    static constexpr const char* kRuleFile = "70-sorvane-receivers.rules";
    static std::vector<std::string> udevRuleFolders();

    // `x` may be null (no X display); `receivers` are the ids whose nodes count.
    LinuxPermissionProbe(X11Connection* x, std::vector<HIDMatch> receivers,
                         std::vector<std::string> ruleFolders = udevRuleFolders());

    bool isAccessibilityTrusted() override;
    bool isInputMonitoringGranted() override;
    bool isScreenRecordingGranted() override;

private:
    bool ruleInstalled() const;
    bool receiverNodeOpens() const;
    bool hasExtension(const char* name) const;
    static bool screenshotPortalAnswers();

    X11Connection* x_;
    std::vector<HIDMatch> receivers_;
    std::vector<std::string> ruleFolders_;
};

} // namespace platform
