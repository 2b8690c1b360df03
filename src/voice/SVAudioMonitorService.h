// The voice-key controller: turns the device's press codes into one recognition at a time, drives the
// voice popup and its two timers, and routes every result by the press code of the running input: voice
// typing to the focused application, voice translation through the phrase translations, voice commands to
// the command matcher. Enter and the device's configurable keys are passed on.
#pragma once

#include "platform/runloop/Timer.h"
#include "voice/SVSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/SVVoiceCommandItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SVWebApiAsrService;

class SVAudioMonitorService : public SVSpeechManagerRecognitionStatusChangeProtocol,
                              public std::enable_shared_from_this<SVAudioMonitorService> {
public:
    using TranslateCallback = std::function<void(bool success, const std::string& translation)>;

    // The gap below which a second voice-key press is refused, and a command key counts as not held.
    static constexpr double kPressGap = 1.5;
    static constexpr double kNoSpeechSeconds = 5.0;
    static constexpr double kFinalResultSeconds = 3.0;

    ~SVAudioMonitorService() override = default;
    static SVAudioMonitorService& sharedInstance();

    // The entry for every device press code; main thread.
    virtual void hidCallbackType(std::int64_t code);
    virtual void beginAsr();
    virtual void endAsr();
    // Aborts a running recognition without a result and returns to idle.
    virtual void cancelAsr();
    // Closes the USB receiver.
    virtual void endIMouseMonitor();

    // Seconds since 1970, and the difference of two such times (first minus second).
    double getNowTime() const;
    static double getTimeByNowTime(double nowTime, double lastTime) { return nowTime - lastTime; }

    void startTimer();
    void invalidateTimer();
    void showTipMessage();
    void startTimeOutTimer();
    void invalidateTimeOutTimer();
    void manualEndAsr();
    void resetDeviceKey();

    void dealWithAsrResult(const std::string& text, bool isLast);
    void dealWithFinalAsrResult(const std::string& text, bool isLast);

    // --- output into the focused application ---
    virtual void copyAndPasteResult(const std::string& text);
    // Posts the text to the loopback companion service; returns at once, the reply is dropped.
    virtual void sendLocalhostHttp(const std::string& text);

    // --- voice translation ---
    void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& text,
                                                            const std::string& newResult,
                                                            std::int64_t status) override;
    void clausesTranslation(const std::string& text, bool isLast);
    void requestTranslateText(const std::string& text, bool isLast);
    // A one-shot translation for other subsystems; the callback runs on the main thread.
    virtual void requestTranslateText(const std::string& text, const std::string& fromLanguageCode,
                                      const std::string& toLanguageCode, TranslateCallback callback);

    // --- voice commands ---
    // Runs the first of the user's commands, then of the common commands, that the spoken text names;
    // without one, searches the web for the text.
    virtual void requestMatchingCmd(const std::string& text);
    // The first command whose word equals the text (trimmed of punctuation at both ends) ignoring case, or
    // occurs in it with its own case; none for a text that trims to nothing.
    static std::shared_ptr<SVVoiceCommandItem> searchCmdFromCommandArr(const SVVoiceCommandList& commands,
                                                                       const std::string& text);
    // Tries the command's first target, then its second, then searches the web for its word.
    void openFilePathCmd(const SVVoiceCommandItem& command);
    // Opens the chosen search engine's results for the text.
    void openBrowserWithCmdString(const std::string& text);
    // How many UTF-16 units of `a` occur anywhere in `b`.
    static std::int64_t searchSameLengthFromStr(const std::string& a, const std::string& b);

    bool hadStart() const { return hadStart_; }
    void setHadStart(bool value) { hadStart_ = value; }
    bool isTranslate() const { return isTranslate_; }
    void setIsTranslate(bool value) { isTranslate_ = value; }
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    bool isResetKey() const { return isResetKey_; }
    void setIsResetKey(bool value) { isResetKey_ = value; }
    bool isManualEnd() const { return isManualEnd_; }
    bool isShowTextPopWindow() const { return isShowTextPopWindow_; }
    const std::string& searchString() const { return searchString_; }
    const std::string& resultText() const { return resultText_; }
    std::int64_t currentHidButton() const { return currentHidButton_; }
    std::int64_t recognitionStatus() const { return recognitionStatus_; }
    const std::string& lastResultText() const { return lastResultText_; }
    const std::vector<std::string>& phraseArray() const { return phraseArray_; }
    std::int64_t currentTranslateIndex() const { return currentTranslateIndex_; }
    const std::string& yiResultText() const { return yiResultText_; }

private:
    void handleVoiceKeyDown(std::int64_t code);
    void handleVoiceKeyUp(std::int64_t code);
    void pressEnter();
    void passDeviceKey(std::int64_t code);
    void showModeTip(std::int64_t pressType, const char* text, const char* imageName);
    // Refuses a press that follows the previous one too closely; true when the press may start.
    bool admitPress();
    void refusePress();
    void asrResultHandler(bool success, const std::string& text, bool isLast);
    // Back to idle on this controller and on the Bluetooth LE command manager.
    void resetPressType();
    void pasteResult(const std::string& text);
    void sendTranslation(const std::string& text, bool isWhole, bool isLast);
    void closeMicWhileVoiceStreams();
    // The common end of a running recognition: ended for its final result, or cancelled.
    void stopRecognition(void (SVWebApiAsrService::*operation)());

    bool hadStart_ = false;
    bool isTranslate_ = false;
    std::int64_t pressType_ = 0;
    bool isResetKey_ = true;
    bool isManualEnd_ = false;
    bool isShowTextPopWindow_ = true;
    std::string searchString_;
    // Monotonic run-loop times of the last guarded press and of the last command key-down; none before the
    // first, so a clock step never refuses or admits a press.
    std::optional<double> startTime_;
    std::optional<double> longPressTime_;
    std::string resultText_;
    platform::Timer timer_;
    platform::Timer timeOutTimer_;
    std::int64_t currentHidButton_ = 0;

    std::string yiResultText_;
    std::int64_t recognitionStatus_ = 0;
    std::vector<std::string> phraseArray_;
    std::int64_t currentTranslateIndex_ = 0;
    std::string lastResultText_;
};
