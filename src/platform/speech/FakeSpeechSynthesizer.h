// The speech synthesiser of tests: keeps the utterances it was given and answers and reports as an engine
// would, each report posted to the main loop; an utterance ends when the test says so.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class FakeSpeechSynthesizer : public SpeechSynthesizer {
public:
    explicit FakeSpeechSynthesizer(RunLoop& loop) : loop_(loop) {}
    ~FakeSpeechSynthesizer() override { *alive_ = false; }

    void setDelegate(Delegate* delegate) override { delegate_ = delegate; }
    void speakUtterance(const SpeechUtterance& utterance) override;
    bool stopSpeakingAtBoundary(SpeechBoundary boundary) override;
    bool pauseSpeakingAtBoundary(SpeechBoundary boundary) override;
    bool continueSpeaking() override;
    bool isSpeaking() const override { return queued_ > 0; }
    bool isPaused() const override { return paused_; }

    // The utterance being spoken reaches its end.
    void finishSpeaking();
    const std::vector<SpeechUtterance>& utterances() const { return utterances_; }

private:
    void report(std::function<void(Delegate&)> event);

    RunLoop& loop_;
    Delegate* delegate_ = nullptr;
    std::vector<SpeechUtterance> utterances_;
    std::size_t queued_ = 0;
    bool paused_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
