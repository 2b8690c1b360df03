// The speech vendor's dictation engine as a second recogniser beside the cloud one: configured once with
// the vendor's credentials, started and stopped around a recognition, fed PCM, and every result handed to
// one block on the main loop. Without an installed engine it refuses to start and drops what it is fed.
#pragma once

#include "platform/dictation/DictationEngine.h"

#include <functional>
#include <memory>

class IFlyASRManager {
public:
    using RecognitionResultBlock = std::function<void(int status, const std::string& text)>;

    IFlyASRManager();
    virtual ~IFlyASRManager();
    static IFlyASRManager& sharedInstance();

    // True when the engine accepted the call.
    virtual bool startAsr();
    virtual void sendPcmData(const std::vector<std::uint8_t>& data);
    virtual bool stopAsr();

    // The recogniser's language and punctuation, set by the client before each start.
    void setRlang(const std::string& language);
    void setPtt(bool punctuation);

    // Main thread; receives every result of the engine, status 2 being the final one.
    void setRecognitionResultBlock(RecognitionResultBlock block);

private:
    struct Inbox;

    void onResult(int status, const std::string& text);
    void onError(int code, const std::string& message);

    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<platform::DictationRecognizer> asr_;
    bool dropReported_ = false;
};
