// The kit's password field: an input field that shows and edits its text as bullets. Its masking cell is the
// toolkit's own, so its text keeps the plain rectangle and is not centred; the caret is teal as in any
// kit field.
#pragma once

#include "shell/widgets/SVTextField.h"

class SVSecureTextField : public SVTextField {
public:
    using SVTextField::SVTextField;

    bool isSecure() const override { return true; }
    ui::Rect textRect(ui::Rect bounds) const override { return ui::TextField::textRect(bounds); }
};
