#include "platform/speech/espeak/EspeakSpeechSynthesizer.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <espeak-ng/speak_lib.h>
#include <vector>

namespace platform {
namespace {

// Language code (lower case, "-" between its parts) and the engine's voice for it; the first row that
// matches the code or a leading part of it wins, so longer codes come first.
struct VoiceRow {
    const char* code;
    const char* voice;
};
constexpr VoiceRow kVoices[] = {
    {"zh-yue", "yue"},  {"zh-hk", "yue"},   {"yue", "yue"},  {"zh", "cmn"}, {"cmn", "cmn"},
    {"en-us", "en-us"}, {"en-gb", "en-gb"}, {"en", "en-us"}, {"ja", "ja"},  {"ko", "ko"},
    {"fr", "fr-fr"},    {"de", "de"},       {"es", "es"},    {"it", "it"},  {"pt-br", "pt-br"},
    {"pt", "pt"},       {"ru", "ru"},       {"ar", "ar"},    {"th", "th"},  {"vi", "vi"},
    {"id", "id"},       {"ms", "ms"},       {"tr", "tr"},
};
constexpr const char* kDefaultVoice = "en-us";
// Buffers the engine hands over, and the pieces written between two checks for a pause or stop.
constexpr int kEngineBufferMs = 20;
constexpr std::uint32_t kPiecesPerSecond = 100;

// The engine has one callback for the process; the worker that owns the engine sets it.
std::atomic<EspeakSpeechSynthesizer*> engineOwner{nullptr};

int engineCallback(short* samples, int count, espeak_EVENT* events) {
    EspeakSpeechSynthesizer* owner = engineOwner.load();
    return owner ? owner->onSamples(samples, count, events) : 1;
}

int wordsPerMinute(double rate) {
    // The middle of the range is the engine's normal speed; each half spans to one end of its range.
    const double wpm = rate <= 0.5
                           ? espeakRATE_MINIMUM + rate * 2 * (espeakRATE_NORMAL - espeakRATE_MINIMUM)
                           : espeakRATE_NORMAL + (rate - 0.5) * 2 * (espeakRATE_MAXIMUM - espeakRATE_NORMAL);
    return static_cast<int>(std::clamp(wpm, double(espeakRATE_MINIMUM), double(espeakRATE_MAXIMUM)));
}

} // namespace

// The engine starts once for the process and is never ended: espeak-ng does not start again after an end.
static int engineSampleRate() {
    static const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kEngineBufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    return rate;
}

std::string EspeakSpeechSynthesizer::voiceForLanguage(std::string_view code) {
    std::string normal;
    for (char c : code)
        normal += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const VoiceRow& row : kVoices) {
        const std::string_view prefix = row.code;
        if (normal == prefix || (normal.starts_with(prefix) && normal[prefix.size()] == '-'))
            return row.voice;
    }
    return {};
}

EspeakSpeechSynthesizer::EspeakSpeechSynthesizer(RunLoop& loop, PcmOutput& output)
    : loop_(loop), output_(output), worker_([this] { run(); }) {}

EspeakSpeechSynthesizer::~EspeakSpeechSynthesizer() {
    *alive_ = false;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void EspeakSpeechSynthesizer::speakUtterance(const SpeechUtterance& utterance) {
    ++queued_;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({nextId_++, utterance});
    }
    changed_.notify_all();
}

std::uint64_t EspeakSpeechSynthesizer::targetLocked() const {
    if (current_) return current_;
    return queue_.empty() ? 0 : queue_.front().id;
}

bool EspeakSpeechSynthesizer::stopSpeakingAtBoundary(SpeechBoundary boundary) {
    if (queued_ == 0) return false;
    {
        std::lock_guard lock(mutex_);
        // Utterances not yet started go without a word; the one under way reports its cancel.
        queued_ -= queue_.size();
        queue_.clear();
        control_ = current_ ? Control{Request::Stop, boundary, current_} : Control{};
        resume_ = false;
    }
    paused_ = false;
    changed_.notify_all();
    return true;
}

bool EspeakSpeechSynthesizer::pauseSpeakingAtBoundary(SpeechBoundary boundary) {
    if (queued_ == 0 || paused_) return false;
    {
        std::lock_guard lock(mutex_);
        control_ = {Request::Pause, boundary, targetLocked()};
    }
    paused_ = true;
    changed_.notify_all();
    return true;
}

bool EspeakSpeechSynthesizer::continueSpeaking() {
    if (!paused_) return false;
    paused_ = false;
    {
        std::lock_guard lock(mutex_);
        // A pause still waiting for its word is simply called off.
        if (control_.request == Request::Pause) control_ = {};
        if (workerPaused_) resume_ = true;
    }
    changed_.notify_all();
    return true;
}

void EspeakSpeechSynthesizer::report(std::function<void(Delegate&)> event, bool ends) {
    loop_.post([this, alive = alive_, event = std::move(event), ends] {
        if (!*alive) return;
        if (ends && queued_ > 0 && --queued_ == 0) paused_ = false;
        if (delegate_) event(*delegate_);
    });
}

void EspeakSpeechSynthesizer::run() {
    const int rate = engineSampleRate();
    if (rate <= 0) Log::write("speech: the espeak-ng engine did not start; nothing will be spoken");
    sampleRate_ = rate > 0 ? static_cast<std::uint32_t>(rate) : 0;
    engineOwner = this;
    espeak_SetSynthCallback(&engineCallback);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
            if (quit_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            current_ = job.id;
        }
        report([](Delegate& d) { d.speechDidStart(); });
        const bool finished = speak(job);
        {
            std::lock_guard lock(mutex_);
            current_ = 0;
            if (control_.target == job.id) control_ = {};
            workerPaused_ = resume_ = false;
        }
        if (finished)
            report([](Delegate& d) { d.speechDidFinish(); }, true);
        else
            report([](Delegate& d) { d.speechDidCancel(); }, true);
    }
    engineOwner = nullptr;
}

bool EspeakSpeechSynthesizer::speak(const Job& job) {
    if (!sampleRate_) return false;
    std::string error;
    std::unique_ptr<PcmStream> stream = output_.openStream({sampleRate_, 1}, error);
    if (!stream) {
        Log::write("speech: " + error);
        return false;
    }
    stream_ = stream.get();
    ended_ = false;
    const SpeechUtterance& u = job.utterance;
    const bool whole = silence(u.preUtteranceDelay) && synthesize(u) && silence(u.postUtteranceDelay);
    if (!whole)
        stream->flush();
    else if (!stream->drain(error))
        Log::write("speech: " + error);
    stream_ = nullptr;
    return whole;
}

bool EspeakSpeechSynthesizer::synthesize(const SpeechUtterance& u) {
    const std::string voice = voiceForLanguage(u.language);
    espeak_VOICE spec{};
    spec.languages = voice.empty() ? kDefaultVoice : voice.c_str();
    if (espeak_SetVoiceByProperties(&spec) != EE_OK)
        Log::write("speech: no voice " + voice + "; the default speaks");
    espeak_SetParameter(espeakRATE, wordsPerMinute(u.rate), 0);
    espeak_SetParameter(espeakPITCH, std::clamp(static_cast<int>(50 * u.pitchMultiplier), 0, 100), 0);
    espeak_SetParameter(espeakVOLUME, std::clamp(static_cast<int>(100 * u.volume), 0, 200), 0);
    synthesized_ = 0;
    espeak_Synth(u.text.c_str(), u.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    if (!ended_) return true;
    // An ended text leaves the rest of its words in the engine, which would speak them before the next.
    espeak_Cancel();
    return false;
}

int EspeakSpeechSynthesizer::onSamples(short* samples, int count, const void* eventList) {
    if (ended_) return 1;
    std::size_t done = 0;
    const auto total = static_cast<std::size_t>(std::max(count, 0));
    for (auto* e = static_cast<const espeak_EVENT*>(eventList); e && e->type != espeakEVENT_LIST_TERMINATED;
         ++e) {
        // Positions count from 1; the engine sometimes reports a stray word at 0 after a text it ended early.
        if (e->type != espeakEVENT_WORD || e->text_position <= 0) continue;
        // The word starts this many samples into the engine's output; cut the buffer there.
        const std::uint64_t at = std::uint64_t(std::max(e->audio_position, 0)) * sampleRate_ / 1000;
        const std::size_t cut =
            std::clamp<std::size_t>(at > synthesized_ ? at - synthesized_ : 0, done, total);
        if (!feed(samples + done, cut - done) || !checkpoint(true)) return ended_ = true, 1;
        synthesized_ += cut - done;
        done = cut;
        const auto position = static_cast<std::size_t>(e->text_position - 1);
        const auto length = static_cast<std::size_t>(std::max(e->length, 0));
        report([position, length](Delegate& d) { d.speechWillSpeakWord(position, length); });
    }
    if (!feed(samples + done, total - done)) return ended_ = true, 1;
    synthesized_ += total - done;
    return 0;
}

bool EspeakSpeechSynthesizer::silence(double seconds) {
    const std::vector<std::int16_t> quiet(static_cast<std::size_t>(std::max(seconds, 0.0) * sampleRate_), 0);
    if (!feed(quiet.data(), quiet.size())) return ended_ = true, false;
    return true;
}

bool EspeakSpeechSynthesizer::feed(const std::int16_t* samples, std::size_t count) {
    const std::size_t piece = std::max<std::size_t>(sampleRate_ / kPiecesPerSecond, 1);
    for (std::size_t at = 0; at < count; at += piece) {
        if (!checkpoint(false)) return false;
        std::string error;
        if (!stream_->write(samples + at, std::min(piece, count - at), error)) {
            Log::write("speech: " + error);
            return false;
        }
    }
    return true;
}

bool EspeakSpeechSynthesizer::checkpoint(bool atWord) {
    std::unique_lock lock(mutex_);
    if (quit_) return false;
    const Control c = control_;
    if (c.request == Request::None || c.target != current_) return true;
    if (c.boundary == SpeechBoundary::Word && !atWord) return true;
    control_ = {};
    if (c.request == Request::Stop) return false;
    workerPaused_ = true;
    report([](Delegate& d) { d.speechDidPause(); });
    // While paused any stop ends the utterance, whatever boundary it names.
    changed_.wait(lock, [&] { return resume_ || quit_ || control_.request == Request::Stop; });
    workerPaused_ = false;
    if (!resume_) {
        control_ = {};
        return false;
    }
    resume_ = false;
    report([](Delegate& d) { d.speechDidContinue(); });
    return true;
}

} // namespace platform
