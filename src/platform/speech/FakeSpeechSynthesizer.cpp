#include "platform/speech/FakeSpeechSynthesizer.h"

namespace platform {

void FakeSpeechSynthesizer::speakUtterance(const SpeechUtterance& utterance) {
    utterances_.push_back(utterance);
    // A queued utterance starts once the one before it is over.
    if (queued_++ == 0) report([](Delegate& d) { d.speechDidStart(); });
}

bool FakeSpeechSynthesizer::stopSpeakingAtBoundary(SpeechBoundary) {
    if (queued_ == 0) return false;
    // A stop ends the queue as well as the utterance being spoken.
    queued_ = 0;
    paused_ = false;
    report([](Delegate& d) { d.speechDidCancel(); });
    return true;
}

bool FakeSpeechSynthesizer::pauseSpeakingAtBoundary(SpeechBoundary) {
    if (queued_ == 0 || paused_) return false;
    paused_ = true;
    report([](Delegate& d) { d.speechDidPause(); });
    return true;
}

bool FakeSpeechSynthesizer::continueSpeaking() {
    if (!paused_) return false;
    paused_ = false;
    report([](Delegate& d) { d.speechDidContinue(); });
    return true;
}

void FakeSpeechSynthesizer::finishSpeaking() {
    if (queued_ == 0 || paused_) return;
    report([](Delegate& d) { d.speechDidFinish(); });
    if (--queued_ > 0) report([](Delegate& d) { d.speechDidStart(); });
}

void FakeSpeechSynthesizer::report(std::function<void(Delegate&)> event) {
    loop_.post([this, alive = alive_, event = std::move(event)] {
        if (*alive && delegate_) event(*delegate_);
    });
}

} // namespace platform
