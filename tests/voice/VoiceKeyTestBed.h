// The voice-key controller against recording doubles of the recogniser client and the device facade,
// the real popup facade on the headless toolkit, and a pasteboard and key poster of its own.
#pragma once

#include "device/SVMouseCommandManager.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/ui/headless/UiDriver.h"
#include "platform/websocket/FakeWebSocket.h"
#include "shell/SVPopContentView.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVPopupWindowTool.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVWebApiAsrService.h"

#include <string>
#include <utility>
#include <vector>

namespace voicetest {

class RecordingAsrClient : public SVWebApiAsrService {
public:
    void beginAsrIsTransferAudio(bool /*isTransfer*/, AsrResultHandler block) override {
        ++begins;
        handler = std::move(block);
    }
    void endAsr() override { ++ends; }
    void cancelAsr() override { ++cancels; }
    platform::WebSocket* webSocket() override { return socket.get(); }

    // A result of the running recognition, as the recogniser would hand it over.
    void deliver(const std::string& text, bool isLast, bool success = true) {
        if (handler) handler(success, text, isLast);
    }
    void notify(const std::string& text, std::int64_t status) {
        using Protocol = SVSpeechManagerRecognitionStatusChangeProtocol;
        statusListeners().makeObjectsPerformSelectorWithObjects(
            static_cast<void (Protocol::*)(const std::string&, const std::string&, std::int64_t)>(
                &Protocol::speechManagerRecognitionStatusChangeRecognizingAsr),
            text, std::string(), status);
    }
    void openSocket() {
        socket = std::make_unique<platform::FakeWebSocket>("ws://127.0.0.1/ws", platform::WebSocketEvents{});
        socket->peer()->open();
    }

    AsrResultHandler handler;
    int begins = 0;
    int ends = 0;
    int cancels = 0;
    std::unique_ptr<platform::FakeWebSocket> socket;
};

class RecordingMouse : public SVMouseCommandManager {
public:
    void sendCloseMicData() override { ++closedMic; }
    void sendResetKeyStatusData() override { ++resets; }
    void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2) override {
        keys.emplace_back(keyCode1, keyCode2);
    }
    int closedMic = 0;
    int resets = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
};

// The controller with its command matching and its outputs recorded; the loopback post goes out only
// when a test asks for it.
class Controller : public SVAudioMonitorService {
public:
    void requestMatchingCmd(const std::string& text) override { matched.push_back(text); }
    void copyAndPasteResult(const std::string& text) override {
        outputs.push_back(text);
        SVAudioMonitorService::copyAndPasteResult(text);
    }
    void sendLocalhostHttp(const std::string& text) override {
        if (postsToLoopback) SVAudioMonitorService::sendLocalhostHttp(text);
    }
    std::vector<std::string> matched;
    std::vector<std::string> outputs;
    bool postsToLoopback = false;
};

// The real facade, with the tips it was asked for noted.
class Popup : public SVPopupWindowTool {
public:
    void showTipMessage(const std::string& text, const std::string& imageName) override {
        tips.emplace_back(text, imageName);
        SVPopupWindowTool::showTipMessage(text, imageName);
    }
    std::vector<std::pair<std::string, std::string>> tips;
};

struct VoiceKeyBed {
    VoiceKeyBed() {
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
        context.setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());
    }
    void press(std::int64_t code) { controller.hidCallbackType(code); }
    platform::FakeKeyPoster& keys() {
        return static_cast<platform::FakeKeyPoster&>(context.service<platform::KeyPoster>());
    }
    platform::MemoryPasteboard& pasteboard() {
        return static_cast<platform::MemoryPasteboard&>(context.service<platform::Pasteboard>());
    }
    bool popupShown() { return popup.isShow(); }
    std::string popupText() { return popup.popupWindow().popContentView().fanText(); }

    platform::TestContext context;
    ui::headless::UiDriver ui;
    RecordingAsrClient& client =
        context.setShared<SVWebApiAsrService>(std::make_unique<RecordingAsrClient>());
    RecordingMouse& mouse = context.setShared<SVMouseCommandManager>(std::make_unique<RecordingMouse>());
    Controller& controller = context.setShared<SVAudioMonitorService>(std::make_unique<Controller>());
    Popup& popup = context.setShared<SVPopupWindowTool>(std::make_unique<Popup>());
};

} // namespace voicetest
