// Port to the desktop's speech synthesiser: speaks one utterance after another with its own settings,
// pauses or stops at once or at the next word, and goes on after a pause. What the engine does is reported
// to the delegate on the main loop, in the order it happened. Main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct SpeechUtterance {
    // The middle of the engine's speed range, which is its normal speaking speed.
    static constexpr double kDefaultRate = 0.5;

    std::string text;
    // A language code ("zh-Hans", "en-US", "ZH_CN"); empty or unknown: the engine's default voice.
    std::string language;
    // 0 slowest to 1 fastest.
    double rate = kDefaultRate;
    double pitchMultiplier = 1.0;
    // 0 silent to 1 full.
    double volume = 1.0;
    // Seconds of silence before and after the text, both part of the utterance.
    double preUtteranceDelay = 0.0;
    double postUtteranceDelay = 0.0;
};

enum class SpeechBoundary { Immediate = 0, Word = 1 };

class SpeechSynthesizer {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void speechDidStart() {}
        // The utterance was spoken to its end.
        virtual void speechDidFinish() {}
        virtual void speechDidPause() {}
        virtual void speechDidContinue() {}
        // The utterance was stopped before its end.
        virtual void speechDidCancel() {}
        // A word of the text starts: its first character and length in characters.
        virtual void speechWillSpeakWord(std::size_t /*position*/, std::size_t /*length*/) {}
    };

    virtual ~SpeechSynthesizer() = default;
    // The delegate must outlive its installation; null removes it.
    virtual void setDelegate(Delegate* delegate) = 0;
    // Queues the utterance behind any being spoken.
    virtual void speakUtterance(const SpeechUtterance& utterance) = 0;
    // False when nothing is being spoken (or, for a pause, it is paused already).
    virtual bool stopSpeakingAtBoundary(SpeechBoundary boundary) = 0;
    virtual bool pauseSpeakingAtBoundary(SpeechBoundary boundary) = 0;
    // False when nothing was paused.
    virtual bool continueSpeaking() = 0;
    // True from the speak call until the last queued utterance has finished or was cancelled, also while
    // paused.
    virtual bool isSpeaking() const = 0;
    virtual bool isPaused() const = 0;
};

} // namespace platform
