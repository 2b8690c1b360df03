// What the recogniser client tells its status listeners while a recognition runs. Every operation is
// optional: a listener overrides the ones it cares about.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SVTransferAudioModel;

class SVSpeechManagerRecognitionStatusChangeProtocol {
public:
    virtual ~SVSpeechManagerRecognitionStatusChangeProtocol() = default;

    // The text shown so far (every reply but the final one).
    virtual void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& /*text*/) {}
    // The text recognised so far, the newest piece of it and its status: 0 partial, 1 sentence final,
    // 2 final.
    virtual void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& /*text*/,
                                                                    const std::string& /*newResult*/,
                                                                    std::int64_t /*status*/) {}
    // The final text; success is false when the recognition was cancelled.
    virtual void speechManagerRecognitionStatusChangeEndAsr(const std::string& /*text*/, bool /*success*/) {}
    // The share of a file transcription sent so far (0 to 1) and its job.
    virtual void
    speechManagerRecognitionUpdateTransferProgress(double /*progress*/,
                                                   const std::shared_ptr<SVTransferAudioModel>& /*job*/) {}
};
