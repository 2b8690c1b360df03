// An element of another application reached over the AT-SPI bus; every question is a call to that
// application, so answers are always current.
#pragma once

#include "platform/accessibility/AccessibleElement.h"
#include "platform/accessibility/atspi/GObjectPointer.h"

#include <atspi/atspi.h>

namespace platform {

class AtspiElement : public AccessibleElement {
public:
    explicit AtspiElement(GObjectPointer<AtspiAccessible> object) : object_(std::move(object)) {}

    bool hasAttributes() const override;
    bool isTextField() const override;
    std::vector<std::shared_ptr<AccessibleElement>> children() const override;
    std::optional<std::string> value() const override;
    std::optional<std::int64_t> caretPosition() const override;
    bool setValue(const std::string& text) override;
    bool setCaretPosition(std::int64_t units) override;

    // The child at that screen point (pixels, top-left origin); null where none is or it is this one.
    std::shared_ptr<AtspiElement> childAt(int x, int y) const;
    bool contains(int x, int y) const;
    bool isActive() const;
    int processId() const;

private:
    // ATSPI_ROLE_INVALID where the element cannot be asked.
    AtspiRole role() const;
    bool isPassword() const;

    GObjectPointer<AtspiAccessible> object_;
};

} // namespace platform
