// A panel that swallows the clicks on its background, so nothing behind it (views or window) reacts; the
// sign-in and register forms stand on it.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SVBackGroundView : public SVBaseView {
public:
    using SVBaseView::SVBaseView;

    void mouseDown(const ui::Event&) override {}
    // The release of a swallowed press goes nowhere either.
    void mouseUp(const ui::Event&) override {}
};
