// The about and update pane of the software page: its height is its instruction text's plus the fixed
// part around it. For now an empty panel with no instruction text.
#pragma once

#include "shell/widgets/SVBaseView.h"

class AboutMouseView : public SVBaseView {
public:
    // The title, version rows and update button around the instruction text.
    static constexpr double kFixedHeight = 234;

    double viewHeight() const { return kFixedHeight + instructionHeight_; }

private:
    double instructionHeight_ = 0;
};
