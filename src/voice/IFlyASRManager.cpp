#include "voice/IFlyASRManager.h"

#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"

// Lives on the main thread; the engine's thread reaches it only through posts that check it is still there.
struct IFlyASRManager::Inbox {
    RecognitionResultBlock block;
};

namespace {
constexpr int kEngineLogLevel = 100;
constexpr int kEndOfSpeechMs = 6000;
} // namespace

IFlyASRManager::IFlyASRManager() : inbox_(std::make_shared<Inbox>()) {
    auto& context = platform::Context::current();
    if (!context.hasService<platform::DictationEngine>()) return;
    auto& engine = context.service<platform::DictationEngine>();
    auto& user = SVUserInfoData::sharedInstance();
    // The engine reports trouble with its configuration through its results; the code is not needed here.
    (void)engine.init({user.xunFeiAppId().value_or(std::string()),
                       user.xunFeiAppKey().value_or(std::string()), context.config().value("xunFeiAppSecret"),
                       "./", kEngineLogLevel});
    platform::DictationCallbacks callbacks;
    callbacks.result = [this](int status, const std::string& text) { onResult(status, text); };
    callbacks.error = [this](int code, const std::string& message) { onError(code, message); };
    asr_ = engine.newRecognizer("zh_cn", "iat", "mandarin", std::move(callbacks));
    asr_->setRlang("zh-cn");
    asr_->setVadEos(kEndOfSpeechMs);
    asr_->setPtt(true);
    asr_->setDwa("wpgs");
}

// The recogniser goes first, so no engine callback can run into a half-destroyed wrapper.
IFlyASRManager::~IFlyASRManager() {
    asr_.reset();
}

IFlyASRManager& IFlyASRManager::sharedInstance() {
    return platform::Context::current().shared<IFlyASRManager>();
}

bool IFlyASRManager::startAsr() {
    dropReported_ = false;
    return asr_ && asr_->start() == 0;
}

void IFlyASRManager::sendPcmData(const std::vector<std::uint8_t>& data) {
    if (asr_) {
        asr_->write(data);
        return;
    }
    if (!dropReported_) SVToolManager::writeLog("no dictation engine installed: its audio is dropped");
    dropReported_ = true;
}

bool IFlyASRManager::stopAsr() {
    return asr_ && asr_->stop(false) == 0;
}

void IFlyASRManager::setRlang(const std::string& language) {
    if (asr_) asr_->setRlang(language);
}

void IFlyASRManager::setPtt(bool punctuation) {
    if (asr_) asr_->setPtt(punctuation);
}

void IFlyASRManager::setRecognitionResultBlock(RecognitionResultBlock block) {
    inbox_->block = std::move(block);
}

// On the engine's thread: the block and the client's fields belong to the main thread.
void IFlyASRManager::onResult(int status, const std::string& text) {
    platform::Context::current().runLoop().post([inbox = std::weak_ptr<Inbox>(inbox_), status, text] {
        auto alive = inbox.lock();
        if (!alive) return;
        if (auto block = alive->block) block(status, text);
    });
}

// Engine errors are neither shown nor logged; the controller's time limit ends the input.
void IFlyASRManager::onError(int, const std::string&) {}
