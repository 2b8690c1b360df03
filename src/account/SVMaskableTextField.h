// An input field of the kit that masks its text on demand, the way the kit's password field does, for a
// field whose meaning changes between a code and a password.
#pragma once

#include "shell/widgets/SVTextField.h"

class SVMaskableTextField : public SVTextField {
public:
    using SVTextField::SVTextField;

    bool isSecure() const override { return masked_; }
    void setMasked(bool masked) {
        masked_ = masked;
        setNeedsDisplay(true);
    }
    // Masked text keeps the plain rectangle of the toolkit's secure entry, as the kit's password field.
    ui::Rect textRect(ui::Rect bounds) const override {
        return masked_ ? ui::TextField::textRect(bounds) : SVTextField::textRect(bounds);
    }

private:
    bool masked_ = false;
};
