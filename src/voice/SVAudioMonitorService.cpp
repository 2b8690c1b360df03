#include "voice/SVAudioMonitorService.h"

#include "General/QZKit/PGTDelayInvocation.h"
#include "core/HNLLocalizedString.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/TextNumber.h"
#include "platform/input/MacKeySpace.h"
#include "platform/websocket/WebSocket.h"
#include "settings/SVKeyPressManager.h"
#include "shell/SVPopupWindowTool.h"
#include "voice/SVTextAreaManager.h"
#include "voice/SVWebApiAsrService.h"

namespace {

// The press codes of the voice key.
enum PressCode : std::int64_t {
    kTypingMode = 30,
    kTranslateMode = 31,
    kTypingDown = 33,
    kTypingUp = 34,
    kCommandDown = 35,
    kCommandUp = 36,
    kTranslateDown = 37,
    kTranslateUp = 38,
    kEnter = 50,
};

// The codes of the device's key presses: key 3 + (code − 51) div 4, press kind (code − 51) mod 4 + 1.
constexpr std::int64_t kFirstKeyCode = 51;
constexpr std::int64_t kLastKeyCode = 70;
constexpr std::int64_t kFirstKey = 3;
constexpr std::int64_t kPressKinds = 4;

// Enter typed by the mouse itself: no modifier, HID usage Return.
constexpr std::int64_t kEnterUsage = 40;

// This product's function switch turns every key of the mouse off.
constexpr std::int64_t kSwitchedProduct = 260;

// A refused press shows its text this long.
constexpr double kRefusedTextSeconds = 0.3;

// A voice pointer whose voice key records with the microphone function shows no no-speech tip.
constexpr std::int64_t kMicrophoneFunction = 0;

bool keysSwitchedOff() {
    auto& user = SVUserInfoData::sharedInstance();
    return platform::integerValue(user.productCode()) == kSwitchedProduct && !user.funcSwitch();
}

bool isKeyUp(std::int64_t code) {
    return code == kTypingUp || code == kCommandUp || code == kTranslateUp;
}

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

platform::RunLoop& loop() {
    return platform::Context::current().runLoop();
}

void postNotification(const char* name) {
    platform::Context::current().notificationCenter().post(name);
}

} // namespace

SVAudioMonitorService& SVAudioMonitorService::sharedInstance() {
    return platform::Context::current().shared<SVAudioMonitorService>();
}

void SVAudioMonitorService::hidCallbackType(std::int64_t code) {
    if (keysSwitchedOff()) return;
    switch (code) {
    case kTypingMode:
        return showModeTip(kTypingDown, "切换到打字模式", "laserPen_icon-6");
    case kTranslateMode:
        return showModeTip(kTranslateDown, "切换到翻译模式", "laserPen_icon-7");
    case kTypingDown:
    case kCommandDown:
    case kTranslateDown:
        return handleVoiceKeyDown(code);
    case kTypingUp:
    case kCommandUp:
    case kTranslateUp:
        return handleVoiceKeyUp(code);
    case kEnter:
        return pressEnter();
    default:
        if (code >= kFirstKeyCode && code <= kLastKeyCode) passDeviceKey(code);
    }
}

void SVAudioMonitorService::showModeTip(std::int64_t pressType, const char* key, const char* imageName) {
    pressType_ = pressType;
    SVPopupWindowTool::sharedInstance().showTipMessage(text(key), imageName);
}

void SVAudioMonitorService::pressEnter() {
    if (SVUserInfoData::sharedInstance().compatibleModeSwitch())
        SVMouseCommandManager::sharedInstance().sendKeyCommandDataKeyCode1(0, kEnterUsage);
    else
        postKeyboardEvent(platform::mackey::KeypadEnter, true, platform::macflag::NonCoalesced);
}

void SVAudioMonitorService::passDeviceKey(std::int64_t code) {
    currentHidButton_ = code;
    const std::int64_t offset = code - kFirstKeyCode;
    SVKeyPressManager::sharedInstance().handlePressKeyEvent(offset % kPressKinds + 1,
                                                            kFirstKey + offset / kPressKinds);
}

void SVAudioMonitorService::handleVoiceKeyDown(std::int64_t code) {
    pressType_ = code;
    searchString_.clear();
    SVPopupWindowTool::sharedInstance().setIsLast(false);
    invalidateTimeOutTimer();
    beginAsr();
    // Noted also when the press was refused: the key-up measures its hold from here.
    if (pressType_ == kCommandDown) longPressTime_ = loop().now();
}

void SVAudioMonitorService::handleVoiceKeyUp(std::int64_t code) {
    if (isKeyUp(pressType_)) {
        SVPopupWindowTool::sharedInstance().dismissSpeechView();
        return;
    }
    pressType_ = code;
    const bool heldTooShort =
        code == kCommandUp && longPressTime_ && loop().now() - *longPressTime_ < kPressGap;
    if (heldTooShort)
        cancelAsr();
    else
        endAsr();
}

double SVAudioMonitorService::getNowTime() const {
    return loop().wallNow();
}

bool SVAudioMonitorService::admitPress() {
    const double now = loop().now();
    const std::optional<double> previous = startTime_;
    // Every guarded press moves the reference, so a burst of quick presses stays refused.
    startTime_ = now;
    return !previous || now - *previous >= kPressGap;
}

void SVAudioMonitorService::refusePress() {
    auto& popup = SVPopupWindowTool::sharedInstance();
    popup.showSpeechView(text("点击太快了"), pressType_);
    popup.dismissSpeechView(kRefusedTextSeconds);
    isResetKey_ = true;
    resetDeviceKey();
    closeMicWhileVoiceStreams();
}

void SVAudioMonitorService::closeMicWhileVoiceStreams() {
    if (SVHidCommandManager::sharedInstance().isStartVoice())
        SVMouseCommandManager::sharedInstance().sendCloseMicData();
}

void SVAudioMonitorService::resetDeviceKey() {
    std::weak_ptr<SVAudioMonitorService> weak = weak_from_this();
    delayInvokeThrottled(
        "SVAudioMonitorService.resetDeviceKey",
        [weak] {
            auto self = weak.lock();
            if (self && self->isResetKey_) SVMouseCommandManager::sharedInstance().sendResetKeyStatusData();
        },
        {}, static_cast<float>(kPressGap));
}

void SVAudioMonitorService::beginAsr() {
    if (hadStart_) return;
    if (!admitPress()) return refusePress();
    hadStart_ = true;
    isResetKey_ = false;
    yiResultText_.clear();
    currentTranslateIndex_ = 0;
    phraseArray_.clear();

    auto& client = SVWebApiAsrService::sharedInstance();
    std::weak_ptr<SVAudioMonitorService> weak = weak_from_this();
    client.addStatusListener(weak.lock());
    client.beginAsrIsTransferAudio(false, [weak](bool success, const std::string& result, bool isLast) {
        if (auto self = weak.lock()) self->asrResultHandler(success, result, isLast);
    });
    if (isShowTextPopWindow_)
        SVPopupWindowTool::sharedInstance().showSpeechView(text("请说话..."), pressType_);
    startTimer();
    postNotification("ASRStartNotification");
}

void SVAudioMonitorService::asrResultHandler(bool success, const std::string& result, bool isLast) {
    auto& popup = SVPopupWindowTool::sharedInstance();
    if (isManualEnd_) {
        popup.dismissSpeechView();
        isManualEnd_ = false;
        return;
    }
    popup.setIsLast(isLast);
    if (!success) return popup.dismissSpeechView();
    if (isShowTextPopWindow_ && !popup.isShow()) {
        // The assistant key of these models never shows the popup, yet its result is wanted.
        auto& user = SVUserInfoData::sharedInstance();
        const std::int64_t product = platform::integerValue(user.productCode());
        const bool assistantKey =
            (user.productCode() == "41" || product == 209 || product == 285) && user.keyAction() == 18;
        if (!assistantKey) return popup.dismissSpeechView();
    }
    resultText_ = result;
    if (isLast) {
        popup.dismissSpeechView();
        closeMicWhileVoiceStreams();
    } else if (isShowTextPopWindow_) {
        popup.showSpeechView(result, pressType_);
    } else if (pressType_ != kCommandDown && pressType_ != kCommandUp) {
        SVTextAreaManager::sharedInstance().showTextToCurrentTextArea(result);
    }
    dealWithAsrResult(result, isLast);
}

void SVAudioMonitorService::dealWithAsrResult(const std::string& result, bool isLast) {
    if (!result.empty()) dealWithFinalAsrResult(result, isLast);
}

void SVAudioMonitorService::dealWithFinalAsrResult(const std::string& result, bool isLast) {
    if (pressType_ == kCommandUp) {
        searchString_ = result;
        if (SVPopupWindowTool::sharedInstance().isLast()) {
            for (const std::string mark : {"。", "!"})
                for (auto at = searchString_.find(mark); at != std::string::npos;
                     at = searchString_.find(mark, at))
                    searchString_.erase(at, mark.size());
            requestMatchingCmd(searchString_);
        }
    } else if (pressType_ == kTypingUp && isLast && !SVUserInfoData::sharedInstance().semanticSwitch()) {
        copyAndPasteResult(result);
    }
    if (isLast) {
        resetPressType();
        hadStart_ = false;
    }
}

void SVAudioMonitorService::resetPressType() {
    pressType_ = 0;
    SVBLEMouseCommandManager::sharedInstance().setPressType(0);
}

void SVAudioMonitorService::endAsr() {
    if (!hadStart_) return SVPopupWindowTool::sharedInstance().dismissSpeechView();
    stopRecognition(&SVWebApiAsrService::endAsr);
    startTimeOutTimer();
}

void SVAudioMonitorService::cancelAsr() {
    if (hadStart_) stopRecognition(&SVWebApiAsrService::cancelAsr);
    SVPopupWindowTool::sharedInstance().dismissSpeechView();
    resetPressType();
}

void SVAudioMonitorService::stopRecognition(void (SVWebApiAsrService::*operation)()) {
    resultText_.clear();
    invalidateTimer();
    hadStart_ = false;
    isResetKey_ = false;
    (SVWebApiAsrService::sharedInstance().*operation)();
    postNotification("ASRFinishNotification");
}

void SVAudioMonitorService::endIMouseMonitor() {
    HIDDevice::sharedManager().closeHIDDevice();
}

void SVAudioMonitorService::startTimer() {
    timer_.once(loop(), kNoSpeechSeconds, [this] { showTipMessage(); });
}

void SVAudioMonitorService::invalidateTimer() {
    timer_.invalidate();
}

void SVAudioMonitorService::showTipMessage() {
    auto& user = SVUserInfoData::sharedInstance();
    if (user.isLaser() && user.isVoice() && user.laserPenVoiceFunctionIndex() == kMicrophoneFunction &&
        pressType_ == kTypingDown)
        return;
    const platform::WebSocket* socket = SVWebApiAsrService::sharedInstance().webSocket();
    if (resultText_.empty() && hadStart_ && isShowTextPopWindow_ && socket && socket->isOpen())
        SVPopupWindowTool::sharedInstance().showSpeechView(text("没有听到您说话，请按语音键重说"), 0);
}

void SVAudioMonitorService::startTimeOutTimer() {
    invalidateTimeOutTimer();
    timeOutTimer_.once(loop(), kFinalResultSeconds, [this] { manualEndAsr(); });
}

void SVAudioMonitorService::invalidateTimeOutTimer() {
    isManualEnd_ = false;
    timeOutTimer_.invalidate();
}

void SVAudioMonitorService::manualEndAsr() {
    auto& popup = SVPopupWindowTool::sharedInstance();
    if (popup.isLast()) return;
    popup.dismissSpeechView();
    resetPressType();
    isManualEnd_ = true;
    hadStart_ = false;
}
