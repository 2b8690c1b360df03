// A password field: a text field whose text shows, and is edited, as bullets.
#pragma once

#include "platform/ui/TextField.h"

namespace ui {

class SecureTextField : public TextField {
public:
    using TextField::TextField;
    bool isSecure() const override { return true; }
};

} // namespace ui
