// Port to an on-device or vendor dictation engine: configured once with the vendor's credentials, it makes
// recognisers that take PCM and report results and errors on the engine's own thread. No Linux backend
// exists: the app installs no engine, and dictation then always goes to the cloud recogniser.
#pragma once

#include "platform/dictation/DictationRecognizer.h"

#include <memory>
#include <string>

namespace platform {

struct DictationConfig {
    std::string appId;
    std::string apiKey;
    std::string apiSecret;
    std::string workingDirectory;
    int logLevel = 0;
};

class DictationEngine {
public:
    virtual ~DictationEngine() = default;
    // 0 when the engine took the configuration, else the engine's code.
    virtual int init(const DictationConfig& config) = 0;
    virtual std::unique_ptr<DictationRecognizer> newRecognizer(const std::string& language,
                                                               const std::string& domain,
                                                               const std::string& accent,
                                                               DictationCallbacks callbacks) = 0;
};

} // namespace platform
