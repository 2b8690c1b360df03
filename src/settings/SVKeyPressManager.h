// The key-action runner: turns presses of the mouse's configurable keys (the extra mouse buttons, through
// its own press recogniser, and the device keys 3 to 7 that the voice controller hands over) into the
// action the user chose for that key and press kind in the key layout.
#pragma once

#include "General/QZKit/QZEventMonitor.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/Timer.h"
#include "settings/SVPressRecognizer.h"

#include <cstdint>
#include <memory>
#include <string>

class SVKeyPressManager {
public:
    // Keys are configurable from the moment the runner exists.
    SVKeyPressManager();
    virtual ~SVKeyPressManager() = default;
    static SVKeyPressManager& sharedInstance();

    // `pressEvent`: 1 single, 2 double, 3 long press, 4 release after a long press; `keyType`: the key kind
    // (2 the centre key, 3 to 7 the device keys).
    virtual void handlePressKeyEvent(std::int64_t pressEvent, std::int64_t keyType);
    // Watches every mouse button but the left and the right one, in every application; their presses are
    // the centre key's. Starting again replaces the monitors started before.
    virtual void startCenterMouseMonitor();

    // The voice key-down code (33, 35 or 37) of the voice input a key action started and has not ended.
    std::int64_t lastPressType() const { return lastPressType_; }

private:
    // The key kind of the extra mouse buttons.
    static constexpr std::int64_t kCentreKey = 2;
    struct Press {
        std::uint64_t kind;
        std::uint64_t key;
        std::string attr0;
    };
    using Operation = void (SVKeyPressManager::*)(const Press&);
    struct OperationRow {
        Operation run; // nullptr: the number has no action of its own
        bool onRelease;
    };
    // Operation numbers 0 to 26; a higher one runs nothing.
    static constexpr std::uint64_t kOperationCount = 27;
    static const OperationRow kOperations[kOperationCount];

    // --- the operations ---
    void defaultVoiceKey(const Press& press);
    void voiceTyping(const Press& press) { voiceToggle(33, press.kind); }
    void voiceCommand(const Press& press) { voiceToggle(35, press.kind); }
    void voiceTranslation(const Press& press) { voiceToggle(37, press.kind); }
    void shortcut(const Press& press);
    void openWebPage(const Press& press);
    void openFile(const Press& press);
    void screenshotTranslation(const Press& press);
    void fixedText(const Press& press);
    void showDesktop(const Press& press);
    void deleteKey(const Press& press);
    void enter(const Press& press);
    void voiceByMode(const Press& press);
    void switchVoiceMode(const Press& press);
    void switchApplication(const Press& press);
    void nextDpiStep(const Press& press);
    void assistantVoice(const Press& press);
    void copy(const Press& press);
    void paste(const Press& press);
    void forward(const Press& press);
    void back(const Press& press);
    void sleepSystem(const Press& press);
    void translateSelection(const Press& press);
    void assistantWindow(const Press& press);

    // Starts the voice input of key-down code n (n + 1 ends it), or ends the one running.
    void voiceToggle(std::int64_t n, std::uint64_t pressKind);

    // --- the repeating Delete ---
    void startDelTimer();
    void invalidateDelTimer();
    void sendDelOperation();

    std::shared_ptr<QZEventMonitor> centerMouseDownMonitor_;
    std::shared_ptr<QZEventMonitor> centerMouseUpMonitor_;
    SVPressRecognizer recognizer_;
    std::int64_t lastPressType_ = 0;
    platform::Timer delTimer_;
    platform::ObserverBag observers_;
};
