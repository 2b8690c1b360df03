// One recogniser of a DictationEngine: its settings, start, PCM in, stop. Results and errors go to the
// callbacks given when it was made, on the engine's thread, never after the recogniser is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct DictationCallbacks {
    // `status` 2 marks the final result of a recognition.
    std::function<void(int status, const std::string& bestMatchText)> result;
    std::function<void(int code, const std::string& message)> error;
};

class DictationRecognizer {
public:
    virtual ~DictationRecognizer() = default;

    // The result language ("zh-cn", "zh-hk", ...).
    virtual void setRlang(const std::string& language) = 0;
    // Silence, in milliseconds, after which speech counts as ended.
    virtual void setVadEos(int milliseconds) = 0;
    virtual void setPtt(bool punctuation) = 0;
    // Dynamic correction ("wpgs": partial results may be rewritten).
    virtual void setDwa(const std::string& mode) = 0;

    // Each returns 0 when the engine accepted the call, else its code.
    virtual int start() = 0;
    virtual int write(const std::vector<std::uint8_t>& pcm) = 0;
    virtual int stop(bool immediate) = 0;
};

} // namespace platform
