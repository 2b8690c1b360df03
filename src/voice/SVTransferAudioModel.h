// One audio-file transcription job, handed back with every progress report of the recogniser, which only
// passes it through. For now it holds nothing; its fields come with the transcription page.
#pragma once

class SVTransferAudioModel {
public:
    virtual ~SVTransferAudioModel() = default;
};
