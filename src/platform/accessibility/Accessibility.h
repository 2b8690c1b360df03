// Port to the desktop's accessibility interface, through which the program finds the element under the
// pointer in another application and rewrites a text field's value.
#pragma once

#include "platform/accessibility/AccessibleElement.h"

#include <memory>

namespace platform {

class Accessibility {
public:
    virtual ~Accessibility() = default;
    // Whether the interface is there and switched on for this session; nothing else works without it.
    virtual bool isTrusted() = 0;
    // The element of another application at that screen point (points, origin at the top-left of the
    // primary screen, y down); null where there is none.
    virtual std::shared_ptr<AccessibleElement> elementAtPosition(double x, double y) = 0;
};

} // namespace platform
