// The recharge history panel of the person centre: an empty placeholder panel.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SVRechargeRecordView : public SVBaseView {
public:
    using SVBaseView::SVBaseView;
};
