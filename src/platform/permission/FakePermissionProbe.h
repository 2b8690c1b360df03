// The permission probe of tests: answers what the test set and counts the questions.
#pragma once

#include "platform/permission/PermissionProbe.h"

namespace platform {

class FakePermissionProbe : public PermissionProbe {
public:
    bool isAccessibilityTrusted() override { return asked(accessibility); }
    bool isInputMonitoringGranted() override { return asked(inputMonitoring); }
    bool isScreenRecordingGranted() override { return asked(screenRecording); }

    bool accessibility = false;
    bool inputMonitoring = false;
    bool screenRecording = false;
    int questions = 0;

private:
    bool asked(bool answer) {
        ++questions;
        return answer;
    }
};

} // namespace platform
