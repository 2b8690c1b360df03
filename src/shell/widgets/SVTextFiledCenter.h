// A text field that centres itself: at every layout it takes the height its text needs at its width and
// moves to the vertical middle of where it stood.
#pragma once

#include "platform/ui/TextField.h"

class SVTextFiledCenter : public ui::TextField {
public:
    explicit SVTextFiledCenter(ui::Rect frame = {}) : ui::TextField(frame) {}

    // For `rect` (x, y, w, h) of the field's own area: the field's frame moved up by half of what the
    // text leaves free of h (cut to whole points), w wide and as high as the text wrapped at w needs.
    ui::Rect adjustedFrameToVerticallyCenterText(ui::Rect rect) const;

    // Centring when the frame is drawn would change the frame during drawing, which asks for the next
    // drawing and so on without end; layout is where a view may move itself.
    void layout() override;
    // The new text may need another height.
    void setStringValue(std::string value) override;
};
