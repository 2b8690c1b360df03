// The UI-language row of the software page. For now an empty panel of the row's height.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SystemLanguageView : public SVBaseView {
public:
    static constexpr double kViewHeight = 99;

    double viewHeight() const { return kViewHeight; }
};
