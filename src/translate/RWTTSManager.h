// The one speech object of the program: reads a text aloud through the desktop's speech synthesiser and
// tells what the synthesiser does through one status number (1 speaking, 2 paused, 3 resumed, 4 finished
// or cancelled), an optional callback and, after speech that reached its end, "TTSPlayCompleteNoti".
#pragma once

#include "platform/speech/SpeechSynthesizer.h"
#include "platform/ui/AttributedString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class RWTTSManager : public platform::SpeechSynthesizer::Delegate {
public:
    static constexpr const char* kPlayCompleteNotification = "TTSPlayCompleteNoti";
    static constexpr std::int64_t kSpeaking = 1;
    static constexpr std::int64_t kPaused = 2;
    static constexpr std::int64_t kResumed = 3;
    static constexpr std::int64_t kEnded = 4;
    static constexpr double kPostUtteranceDelay = 0.5;

    using CompleteBlock = std::function<void(std::int64_t status)>;

    RWTTSManager();
    ~RWTTSManager() override;
    static RWTTSManager& sharedInstance();

    std::int64_t currentStatus() const { return currentStatus_; }
    // Null: the voice follows the user's own language.
    const std::optional<std::string>& language() const { return language_; }
    void setLanguage(std::optional<std::string> language) { language_ = std::move(language); }
    const std::string& speakString() const { return speakString_; }
    // Each text makes a new utterance with the standard settings.
    virtual void setSpeakString(const std::string& text);
    const ui::AttributedString& speakAttributedString() const { return speakAttributedString_; }
    virtual void setSpeakAttributedString(const ui::AttributedString& text);
    // Runs on the main thread after every change the synthesiser reports; may be empty.
    void setCompleteBlock(CompleteBlock block) { completeBlock_ = std::move(block); }
    const std::optional<platform::SpeechUtterance>& utterance() const { return utterance_; }
    // Applies the standard settings to the current utterance.
    void setUtterance();

    // Speaks the current utterance; while speech is under way or paused it stops that speech instead.
    virtual void startSpeak();
    // Boundary 0 acts at once, 1 at the next word; any other value answers false and changes nothing.
    virtual bool stopSpeak(int boundary);
    // Any thread: off the main thread the pause is posted to the main loop, in call order, and the answer
    // says whether speech was under way and not paused when it was asked.
    virtual bool pauseSpeak(int boundary);
    virtual void continueSpeak();

    void speechDidStart() override { changed(kSpeaking); }
    void speechDidFinish() override;
    void speechDidPause() override { changed(kPaused); }
    void speechDidContinue() override { changed(kResumed); }
    void speechDidCancel() override { changed(kEnded); }

private:
    platform::SpeechSynthesizer* synthesizer();
    void makeUtterance(const std::string& text);
    void changed(std::int64_t status);
    void callCompleteBlock(std::int64_t status);
    void notePausable();

    platform::SpeechSynthesizer* synthesizer_ = nullptr;
    std::optional<platform::SpeechUtterance> utterance_;
    std::int64_t currentStatus_ = 0;
    std::optional<std::string> language_;
    std::string speakString_;
    ui::AttributedString speakAttributedString_;
    CompleteBlock completeBlock_;
    // Speech under way and not paused, for the answers off the main thread.
    std::atomic<bool> pausable_ = false;
    // Read on the main loop only: a pause posted before the manager went is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
