// The accessibility port of tests: trusted or not as the test says, with one element standing under the
// pointer wherever it is, and the points it was asked about.
#pragma once

#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/FakeAccessibleElement.h"

#include <utility>
#include <vector>

namespace platform {

class FakeAccessibility : public Accessibility {
public:
    bool isTrusted() override { return trusted; }
    std::shared_ptr<AccessibleElement> elementAtPosition(double x, double y) override;

    bool trusted = true;
    // Null: nothing is under the pointer.
    std::shared_ptr<FakeAccessibleElement> underPointer;
    std::vector<std::pair<double, double>> askedPositions;
};

} // namespace platform
