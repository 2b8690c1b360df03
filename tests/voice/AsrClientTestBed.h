// The recogniser client against a real web-socket server on 127.0.0.1: the Beast client, a receiver with
// key setting (so the device streams the voice), a listener and a result block that note everything, and
// the popup facade on the headless toolkit with its speech texts noted.
#pragma once

#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "platform/dictation/FakeDictationEngine.h"
#include "platform/ui/headless/UiDriver.h"
#include "platform/websocket/WebSocket.h"
#include "platform/websocket/beast/BeastWebSocketConnector.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LocalWebSocketServer.h"
#include "support/TestContext.h"
#include "voice/SVWebApiAsrService.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace voicetest {

// Every notice in arrival order, as short texts: "text:<shown>", "status:<text>|<newest>|<status>",
// "end:<text>|<success>", "progress:<share>".
class NoticeRecorder : public SVSpeechManagerRecognitionStatusChangeProtocol {
public:
    void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& text) override {
        notices.push_back("text:" + text);
    }
    void speechManagerRecognitionStatusChangeRecognizingAsr(const std::string& text,
                                                            const std::string& newest,
                                                            std::int64_t status) override {
        notices.push_back("status:" + text + "|" + newest + "|" + std::to_string(status));
    }
    void speechManagerRecognitionStatusChangeEndAsr(const std::string& text, bool success) override {
        notices.push_back("end:" + text + "|" + (success ? "YES" : "NO"));
    }
    void
    speechManagerRecognitionUpdateTransferProgress(double progress,
                                                   const std::shared_ptr<SVTransferAudioModel>&) override {
        progresses.push_back(progress);
    }
    std::vector<std::string> notices;
    std::vector<double> progresses;
};

class SpeechTextPopup : public SVPopupWindowTool {
public:
    void showSpeechView(const std::string& text, std::int64_t type) override {
        shown.emplace_back(text, type);
        SVPopupWindowTool::showSpeechView(text, type);
    }
    std::vector<std::pair<std::string, std::int64_t>> shown;
};

struct AsrResult {
    bool success;
    std::string text;
    bool isLast;
};

struct AsrClientBed {
    AsrClientBed() {
        context.setService<platform::WebSocketConnector>(
            std::make_unique<platform::BeastWebSocketConnector>(context.loop));
        context.config().set("SVSpeechServiceURL", server.url());
        // A receiver with key setting: the voice comes from the device, not the microphone.
        user.setIsSupportKeySetting(true);
        user.setChipPlan(2);
        client.addStatusListener(listener);
    }

    void begin(bool isTransfer = false) {
        client.beginAsrIsTransferAudio(isTransfer,
                                       [this](bool success, const std::string& text, bool isLast) {
                                           results.push_back({success, text, isLast});
                                       });
        context.loop.advance(0);
    }
    // The vendor's engine installed and chosen: long-voice mode off, Chinese or US English dictation.
    platform::FakeDictationEngine& installDictationEngine() {
        user.setLongVoiceModeSwitch(false);
        return context.setService<platform::DictationEngine>(
            std::make_unique<platform::FakeDictationEngine>());
    }
    bool waitFor(const std::function<bool()>& condition) { return context.loop.pumpUntil(condition, 10); }
    bool socketOpen() { return client.webSocket() && client.webSocket()->isOpen(); }
    // Begins and waits until the socket is open and the audio source started.
    bool beginOpen() {
        const std::size_t connections = server.targets().size();
        begin();
        return waitFor([&] { return socketOpen() && server.targets().size() > connections; });
    }
    // The device's voice sink, as the link hands a batch of its stream over.
    void deviceChunk(const std::vector<std::uint8_t>& chunk, bool stillStreaming = true) {
        SVMouseCommandManager::sharedInstance().sendVoiceDataBlock()(stillStreaming, chunk);
    }
    // The text frames the server has received so far, read as JSON.
    std::vector<nlohmann::ordered_json> frames() const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& frame : server.frames())
            if (frame.kind == test::WebSocketFrame::Kind::text)
                out.push_back(nlohmann::ordered_json::parse(frame.data));
        return out;
    }
    bool waitForFrames(std::size_t count) {
        return waitFor([&] { return frames().size() >= count; });
    }
    // Pushes the replies and then a close, and waits until the close arrived: every reply before it has
    // then been handed to the client.
    bool pushAndSettle(const std::vector<std::string>& replies) {
        for (const auto& reply : replies)
            server.push(test::WebSocketReply::text(reply));
        server.push(test::WebSocketReply::close(platform::WebSocket::kNormalClosure, "done"));
        return waitFor([&] { return client.webSocket() == nullptr; });
    }
    static std::string reply(const std::string& type, const std::string& text,
                             const std::string& status = "200") {
        return R"({"status":)" + status + R"(,"data":{"type":")" + type + R"(","text":")" + text + R"("}})";
    }

    platform::TestContext context;
    ui::headless::UiDriver ui;
    test::LocalWebSocketServer server;
    SpeechTextPopup& popup = context.setShared<SVPopupWindowTool>(std::make_unique<SpeechTextPopup>());
    SVUserInfoData& user = SVUserInfoData::sharedInstance();
    SVWebApiAsrService& client = SVWebApiAsrService::sharedInstance();
    std::shared_ptr<NoticeRecorder> listener = std::make_shared<NoticeRecorder>();
    std::vector<AsrResult> results;
};

} // namespace voicetest
