// The blank screen's countdown: a large white remaining-time label in the middle of the black overlay.
#pragma once

#include "shell/widgets/SVBaseView.h"

#include <memory>

namespace ui {
class TextField;
}

class SVCountDownWarningView : public SVBaseView {
public:
    explicit SVCountDownWarningView(ui::Rect frame = {});

    // Made at first use, centred on the view's frame as it is then.
    ui::TextField& timeLabel();

private:
    std::shared_ptr<ui::TextField> timeLabel_;
};
