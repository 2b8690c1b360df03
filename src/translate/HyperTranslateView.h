// The selected-text translation panel of the voice and translation page. For now an empty panel of the
// panel's height.
#pragma once

#include "shell/widgets/SVBaseView.h"

#include <memory>

class HyperTranslateView : public SVBaseView {
public:
    static constexpr double kViewHeight = 99;

    static std::shared_ptr<HyperTranslateView> create() { return std::make_shared<HyperTranslateView>(); }
    double viewHeight() const { return kViewHeight; }
};
