#include "platform/accessibility/FakeAccessibility.h"

namespace platform {

std::shared_ptr<AccessibleElement> FakeAccessibility::elementAtPosition(double x, double y) {
    askedPositions.emplace_back(x, y);
    return underPointer;
}

} // namespace platform
