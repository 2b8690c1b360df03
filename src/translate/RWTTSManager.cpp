#include "translate/RWTTSManager.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringTables.h"

namespace {

std::optional<platform::SpeechBoundary> boundaryOf(int value) {
    if (value == static_cast<int>(platform::SpeechBoundary::Immediate))
        return platform::SpeechBoundary::Immediate;
    if (value == static_cast<int>(platform::SpeechBoundary::Word)) return platform::SpeechBoundary::Word;
    return std::nullopt;
}

// The user's own language, as the session's first preferred language.
std::string userLanguage() {
    const auto& preferred =
        platform::Context::current().shared<platform::StringTables>().preferredLanguages();
    return preferred.empty() ? std::string() : preferred.front();
}

} // namespace

RWTTSManager::RWTTSManager() {
    auto& context = platform::Context::current();
    if (context.hasService<platform::SpeechSynthesizer>()) {
        synthesizer_ = &context.service<platform::SpeechSynthesizer>();
        synthesizer_->setDelegate(this);
    }
}

RWTTSManager::~RWTTSManager() {
    *alive_ = false;
    if (synthesizer_) synthesizer_->setDelegate(nullptr);
}

RWTTSManager& RWTTSManager::sharedInstance() {
    return platform::Context::current().shared<RWTTSManager>();
}

platform::SpeechSynthesizer* RWTTSManager::synthesizer() {
    if (!synthesizer_) platform::Log::write("speech: this desktop has no speech synthesiser");
    return synthesizer_;
}

void RWTTSManager::setSpeakString(const std::string& text) {
    speakString_ = text;
    makeUtterance(text);
}

void RWTTSManager::setSpeakAttributedString(const ui::AttributedString& text) {
    speakAttributedString_ = text;
    makeUtterance(text.string());
}

void RWTTSManager::makeUtterance(const std::string& text) {
    utterance_ = platform::SpeechUtterance{};
    utterance_->text = text;
    setUtterance();
}

void RWTTSManager::setUtterance() {
    if (!utterance_) return;
    platform::SpeechUtterance& u = *utterance_;
    u.language = language_ ? *language_ : userLanguage();
    u.rate = platform::SpeechUtterance::kDefaultRate;
    u.pitchMultiplier = 1.0;
    u.volume = 1.0;
    u.preUtteranceDelay = 0.0;
    u.postUtteranceDelay = kPostUtteranceDelay;
}

void RWTTSManager::startSpeak() {
    platform::SpeechSynthesizer* synth = synthesizer();
    if (!synth) return;
    currentStatus_ = kSpeaking;
    // A start while speech runs or rests is the user's way to end it; the next start speaks again.
    if (synth->isSpeaking() || synth->isPaused())
        synth->stopSpeakingAtBoundary(platform::SpeechBoundary::Immediate);
    else if (utterance_)
        synth->speakUtterance(*utterance_);
    else
        platform::Log::write("speech: started without a text; nothing to say");
    notePausable();
}

bool RWTTSManager::stopSpeak(int boundary) {
    const auto b = boundaryOf(boundary);
    platform::SpeechSynthesizer* synth = b ? synthesizer() : nullptr;
    if (!synth || !synth->stopSpeakingAtBoundary(*b)) return false;
    currentStatus_ = kEnded;
    notePausable();
    return true;
}

bool RWTTSManager::pauseSpeak(int boundary) {
    const auto b = boundaryOf(boundary);
    if (!b) return false;
    auto& loop = platform::Context::current().runLoop();
    if (!loop.isMainThread()) {
        loop.post([this, alive = alive_, boundary] {
            if (*alive) pauseSpeak(boundary);
        });
        return pausable_;
    }
    platform::SpeechSynthesizer* synth = synthesizer();
    if (!synth || !synth->pauseSpeakingAtBoundary(*b)) return false;
    currentStatus_ = kPaused;
    notePausable();
    return true;
}

void RWTTSManager::continueSpeak() {
    platform::SpeechSynthesizer* synth = synthesizer();
    if (!synth) return;
    currentStatus_ = kResumed;
    synth->continueSpeaking();
    notePausable();
}

void RWTTSManager::speechDidFinish() {
    currentStatus_ = kEnded;
    platform::Context::current().notificationCenter().post(kPlayCompleteNotification);
    notePausable();
    callCompleteBlock(currentStatus_);
}

void RWTTSManager::changed(std::int64_t status) {
    currentStatus_ = status;
    notePausable();
    callCompleteBlock(status);
}

// Through a copy: a block may replace or drop itself while it runs.
void RWTTSManager::callCompleteBlock(std::int64_t status) {
    if (CompleteBlock block = completeBlock_) block(status);
}

void RWTTSManager::notePausable() {
    pausable_ = synthesizer_ && synthesizer_->isSpeaking() && !synthesizer_->isPaused();
}
