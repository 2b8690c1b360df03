// The person centre's audio-transcription page: for now an empty panel that takes its place in the
// person centre; the job list and its controls come with the transcription page.
#pragma once

#include "shell/widgets/SVBaseView.h"

class SVTransferAudioView : public SVBaseView {
public:
    using SVBaseView::SVBaseView;
};
