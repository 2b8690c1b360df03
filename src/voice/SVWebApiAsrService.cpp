#include "voice/SVWebApiAsrService.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/websocket/WebSocket.h"
#include "platform/websocket/WebSocketConnector.h"
#include "shell/SVPopupWindowTool.h"
#include "voice/IFlyASRManager.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVAudioQueueCapture.h"

namespace {

// The voice-key press code of typing, and the presentation pen whose voice key may only record.
constexpr std::int64_t kTypingDown = 33;
constexpr std::int64_t kMicrophoneFunction = 0;
constexpr std::uint64_t kVoicePen = 206;
constexpr std::uint64_t kInternationalEdition = 1;

platform::RunLoop& loop() {
    return platform::Context::current().runLoop();
}

bool penRecordsOnly() {
    auto& user = SVUserInfoData::sharedInstance();
    return user.laserPenVoiceFunctionIndex() == kMicrophoneFunction &&
           SVAudioMonitorService::sharedInstance().pressType() == kTypingDown;
}

// The vendor engine's language: the dictation code, or Hong Kong Chinese for traditional Chinese.
std::string dictationEngineLanguage() {
    auto& languages = SVLanguageManager::sharedInstance();
    const std::string code = languages.readAudioLanguageCode();
    const auto& list = languages.audioLanguageArr();
    const auto index = languages.audioLanguageIndex();
    bool traditional = code == "ZH_TW";
    if (list.is_array() && index < list.size() && list[index].is_object()) {
        const auto name = list[index].find("name");
        traditional = traditional || (name != list[index].end() && name->is_string() &&
                                      name->get<std::string>().find("繁体") != std::string::npos);
    }
    return traditional ? "zh-hk" : code;
}

} // namespace

SVWebApiAsrService::SVWebApiAsrService() = default;
SVWebApiAsrService::~SVWebApiAsrService() = default;

SVWebApiAsrService& SVWebApiAsrService::sharedInstance() {
    return platform::Context::current().shared<SVWebApiAsrService>();
}

void SVWebApiAsrService::runInOrder(std::function<void(SVWebApiAsrService&)> work) {
    loop().post([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void SVWebApiAsrService::beginAsrIsTransferAudio(bool isTransfer, AsrResultHandler block) {
    runInOrder([isTransfer, block = std::move(block)](SVWebApiAsrService& self) mutable {
        self.begin(isTransfer, std::move(block));
    });
}

void SVWebApiAsrService::endAsr() {
    runInOrder([](SVWebApiAsrService& self) { self.end(); });
}

void SVWebApiAsrService::cancelAsr() {
    runInOrder([](SVWebApiAsrService& self) { self.cancel(); });
}

void SVWebApiAsrService::addStatusListener(
    const std::shared_ptr<SVSpeechManagerRecognitionStatusChangeProtocol>& listener) {
    listeners_.addObject(listener);
}

void SVWebApiAsrService::removeStatusListener(
    const SVSpeechManagerRecognitionStatusChangeProtocol* listener) {
    listeners_.removeObject(listener);
}

bool SVWebApiAsrService::isRecordOnlyInput() const {
    auto& user = SVUserInfoData::sharedInstance();
    return user.isLaser() && user.isVoice() && penRecordsOnly();
}

void SVWebApiAsrService::begin(bool isTransfer, AsrResultHandler block) {
    isTransferAudio_ = isTransfer;
    resultText_.clear();
    lastData_.clear();
    timer_.invalidate();
    isEnd_ = isCancel_ = manualEnd_ = false;
    audioResultBlock_ = std::move(block);
    // The close-out and the deletion of the last recording would otherwise cut this input short.
    closeOutTimer_.invalidate();
    recordingDeletion_.invalidate();
    recordOnly_ = isRecordOnlyInput();
    if (recordOnly_) return startRecord();
    if (SVUserInfoData::sharedInstance().isIFlyAsr()) return startDictationEngine();
    requestWebSocket();
}

void SVWebApiAsrService::startDictationEngine() {
    auto& engine = IFlyASRManager::sharedInstance();
    engine.setRlang(dictationEngineLanguage());
    engine.setPtt(SVUserInfoData::sharedInstance().punctuationSwitch());
    if (engine.startAsr()) startRecord();
    engine.setRecognitionResultBlock([weak = weak_from_this()](int status, const std::string& text) {
        if (auto self = weak.lock()) self->deliverSdkResult(status, text);
    });
}

void SVWebApiAsrService::end() {
    isEnd_ = true;
    SVAudioQueueCapture::sharedInstance().stopRecord();
    closeOutTimer_.once(loop(), kCloseOutSeconds, [this] {
        manualEnd_ = true;
        lastData_.clear();
    });
    if (SVHidCommandManager::sharedInstance().isStartVoice())
        SVMouseCommandManager::sharedInstance().sendCloseMicData();
    auto& user = SVUserInfoData::sharedInstance();
    if (user.isIFlyAsr()) IFlyASRManager::sharedInstance().stopAsr();
    if (user.mouseInfoItem().mouseType() == kVoicePen && penRecordsOnly())
        SVPopupWindowTool::sharedInstance().dismissSpeechView();
}

void SVWebApiAsrService::cancel() {
    isCancel_ = true;
    resultText_.clear();
    closeSocket();
    timer_.invalidate();
    // The end's steps stop the source and, with the vendor engine, the engine.
    end();
}

std::string SVWebApiAsrService::speechServiceUrl() {
    std::string url = platform::Context::current().config().value("SVSpeechServiceURL");
    auto& user = SVUserInfoData::sharedInstance();
    const std::string region = user.region().value_or("");
    if (!region.empty())
        url += "?region=" + NSStringQZ::urlQueryEncode(region);
    else if (user.mouseInfoItem().mouseSource() == kInternationalEdition)
        url += "?region=out";
    return url;
}

void SVWebApiAsrService::requestWebSocket() {
    status_ = 0;
    closeSocket();
    SVToolManager::writeLog("开始连接语音识别服务器");
    const std::uint64_t serial = ++socketSerial_;
    // Every event names its socket: one that comes for a socket let go of meanwhile reaches no one.
    auto forThisSocket = [weak = weak_from_this(), serial](auto handler) {
        return [weak, serial, handler](const auto&... args) {
            auto self = weak.lock();
            if (self && self->webSocket_ && self->socketSerial_ == serial) handler(*self, args...);
        };
    };
    platform::WebSocketEvents events;
    events.opened = forThisSocket([](SVWebApiAsrService& self) { self.webSocketDidOpen(); });
    events.text = forThisSocket(
        [](SVWebApiAsrService& self, const std::string& text) { self.didReceiveMessage(text); });
    events.binary = forThisSocket([](SVWebApiAsrService&, const std::vector<std::uint8_t>& bytes) {
        SVToolManager::writeLog("---webSocket:didReceiveMessage: binary message of " +
                                std::to_string(bytes.size()) + " bytes---");
    });
    events.failed = forThisSocket(
        [](SVWebApiAsrService& self, const std::string& error) { self.didFailWithError(error); });
    events.closed = forThisSocket([](SVWebApiAsrService& self, int code, const std::string&, bool) {
        SVToolManager::writeLog("webSocket closed with code " + std::to_string(code));
        self.webSocket_.reset();
    });
    webSocket_ =
        platform::Context::current().service<platform::WebSocketConnector>().open(speechServiceUrl(), events);
}

void SVWebApiAsrService::webSocketDidOpen() {
    SVToolManager::writeLog("连接socket成功");
    if (isEnd_ || isCancel_) {
        SVToolManager::writeLog("---还没开始就结束了---");
        return closeSocket();
    }
    if (!isTransferAudio_) return startRecord();
    sendArrayData();
    timer_.repeat(loop(), kTransferInterval, [this] { sendArrayData(); });
}

void SVWebApiAsrService::didFailWithError(const std::string& error) {
    SVToolManager::writeLog("连接socket失败:" + error);
    SVPopupWindowTool::sharedInstance().showSpeechView(
        HNLLocalizedString::hnlAppLocalizedString("连接服务器失败,请检查网络"), 0);
    RMWebSocketClose();
}

void SVWebApiAsrService::closeSocket() {
    if (!webSocket_) return;
    webSocket_->close();
    webSocket_.reset();
}

void SVWebApiAsrService::RMWebSocketClose() {
    SVToolManager::writeLog("关闭长连接");
    lastData_.clear();
    closeSocket();
}
