// Speech through the espeak-ng engine: one worker thread owns the engine in its synchronous mode and feeds
// the samples it makes, cut in 10 ms pieces and at every word's start, into a stream of the sound output,
// so a pause or stop acts at once or exactly at the next word. Reports go to the main loop. The engine is
// one per process: make one synthesiser at a time.
#pragma once

#include "platform/audio/PcmOutput.h"
#include "platform/runloop/RunLoop.h"
#include "platform/speech/SpeechSynthesizer.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace platform {

class EspeakSpeechSynthesizer : public SpeechSynthesizer {
public:
    EspeakSpeechSynthesizer(RunLoop& loop, PcmOutput& output);
    // Stops what is spoken and waits for the worker.
    ~EspeakSpeechSynthesizer() override;
    EspeakSpeechSynthesizer(const EspeakSpeechSynthesizer&) = delete;
    EspeakSpeechSynthesizer& operator=(const EspeakSpeechSynthesizer&) = delete;

    void setDelegate(Delegate* delegate) override { delegate_ = delegate; }
    void speakUtterance(const SpeechUtterance& utterance) override;
    bool stopSpeakingAtBoundary(SpeechBoundary boundary) override;
    bool pauseSpeakingAtBoundary(SpeechBoundary boundary) override;
    bool continueSpeaking() override;
    bool isSpeaking() const override { return queued_ > 0; }
    bool isPaused() const override { return paused_; }

    // The engine's voice for a language code ("zh-Hans" and "ZH_CN" give "cmn"); empty when it has none.
    static std::string voiceForLanguage(std::string_view code);

    // Called by the engine on the worker; public only for the engine's C callback.
    int onSamples(short* samples, int count, const void* events);

private:
    struct Job {
        std::uint64_t id = 0;
        SpeechUtterance utterance;
    };
    enum class Request { None, Pause, Stop };
    struct Control {
        Request request = Request::None;
        SpeechBoundary boundary = SpeechBoundary::Immediate;
        std::uint64_t target = 0;
    };

    void run();
    // True when the utterance was spoken to its end.
    bool speak(const Job& job);
    bool synthesize(const SpeechUtterance& utterance);
    bool silence(double seconds);
    // Writes in pieces, with a checkpoint before each; false once the utterance is to end.
    bool feed(const std::int16_t* samples, std::size_t count);
    // Acts on a pause or stop aimed at this place; false when the utterance is to end.
    bool checkpoint(bool atWord);
    // The utterance the worker speaks now, or else the one it takes next; 0 for none. Under the lock.
    std::uint64_t targetLocked() const;
    void report(std::function<void(Delegate&)> event, bool ends = false);

    RunLoop& loop_;
    PcmOutput& output_;
    // Main thread only.
    Delegate* delegate_ = nullptr;
    std::uint64_t nextId_ = 1;
    std::size_t queued_ = 0;
    bool paused_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // Shared with the worker, under the lock.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::uint64_t current_ = 0;
    Control control_;
    bool workerPaused_ = false;
    bool resume_ = false;
    bool quit_ = false;

    // The worker's own.
    std::uint32_t sampleRate_ = 0;
    PcmStream* stream_ = nullptr;
    std::uint64_t synthesized_ = 0;
    bool ended_ = false;
    std::thread worker_;
};

} // namespace platform
