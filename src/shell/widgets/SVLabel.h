// The kit's static text: one line, vertically centred, that never takes a click, so whatever lies behind
// it (a button under its text) gets the press.
#pragma once

#include "platform/ui/TextField.h"

class SVLabel : public ui::TextField {
public:
    explicit SVLabel(ui::Rect frame = {});

    ui::Rect textRect(ui::Rect bounds) const override;
    ui::View* hitTest(ui::Point) override { return nullptr; }
};
