// The screenshot translation panel of the voice and translation page. For now an empty panel of the
// panel's height.
#pragma once

#include "shell/widgets/SVBaseView.h"

#include <memory>

class SnipTranslateView : public SVBaseView {
public:
    static constexpr double kViewHeight = 188;

    static std::shared_ptr<SnipTranslateView> create() { return std::make_shared<SnipTranslateView>(); }
    double viewHeight() const { return kViewHeight; }
};
