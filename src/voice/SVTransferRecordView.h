// The person centre's transcription-records panel: an empty placeholder panel.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SVTransferRecordView : public SVBaseView {
public:
    using SVBaseView::SVBaseView;
};
