// The person centre's personal word-list panel: an empty placeholder panel.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SVPersonThesaurusView : public SVBaseView {
public:
    using SVBaseView::SVBaseView;
};
