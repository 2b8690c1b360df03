// What the recogniser client tells its status listeners while a recognition runs. Every operation is
// optional: a listener overrides the ones it cares about.
#pragma once

#include <cstdint>
#include <string>

class SVSpeechManagerRecognitionStatusChangeProtocol {
public:
    virtual ~SVSpeechManagerRecognitionStatusChangeProtocol() = default;

    // The text recognised so far, the newest piece of it and its status: 0 partial, 1 sentence final,
    // 2 final.
    virtual void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& /*text*/,
                                                                    const std::string& /*newResult*/,
                                                                    std::int64_t /*status*/) {}
};
