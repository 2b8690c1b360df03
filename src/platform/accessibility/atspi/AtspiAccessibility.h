// The accessibility port over AT-SPI 2: the session bus says whether assistive technologies are on, and the
// applications on the accessibility bus are asked for the element under a screen point.
#pragma once

#include "platform/accessibility/Accessibility.h"

namespace platform {

class AtspiElement;

class AtspiAccessibility : public Accessibility {
public:
    bool isTrusted() override;
    std::shared_ptr<AccessibleElement> elementAtPosition(double x, double y) override;

private:
    // The window of another application holding the point; an active one wins over the rest.
    static std::shared_ptr<AtspiElement> windowAt(const AtspiElement& desktop, int x, int y);
};

} // namespace platform
