// The kit's input field: editable and selectable, transparent, its line centred vertically (drawing and
// editing alike), and a teal caret while it has the keyboard.
#pragma once

#include "platform/ui/TextField.h"

class SVTextField : public ui::TextField {
public:
    explicit SVTextField(ui::Rect frame = {});

    ui::Rect textRect(ui::Rect bounds) const override;
    bool becomeFirstResponder() override;

protected:
    // The background is clear, so the desktop's editor cannot cover a drawn copy of the text.
    bool drawsTextWhileEditing() const override { return false; }
};
