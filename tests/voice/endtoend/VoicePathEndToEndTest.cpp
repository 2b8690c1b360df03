// The whole voice path as the user meets it, on the Qt backend under a private Xvfb: the simulated
// pointer receiver holds the voice key and streams spoken audio (or the microphone of a private sound
// server hears it), the popup shows "请说话..." and then the partial text, the cloud recogniser on
// 127.0.0.1 answers, and on release the final text is pasted through the clipboard and XTest into the text
// area of another process, which kept the focus all along, and posted to the loopback companion service.
#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "platform/audio/FakeAudioDevices.h"
#include "platform/audio/pulse/PulseAudioCapture.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/Application.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/websocket/WebSocket.h"
#include "platform/websocket/beast/BeastWebSocketConnector.h"
#include "pointer/SVLaserPenManager.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopContentView.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVPopupWindowTool.h"
#include "support/AppLogText.h"
#include "support/Base64Bytes.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"
#include "support/DeviceVoice.h"
#include "support/LocalHttpServer.h"
#include "support/LocalWebSocketServer.h"
#include "support/PrivatePulseServer.h"
#include "support/RecordedVoice.h"
#include "support/spawnProgram.h"
#include "voice/SVWebApiAsrService.h"

// Last: Xlib's macros take names that Qt and the toolkit use.
#include "platform/input/x11/X11KeyPoster.h"
#include "support/TrayHost.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>
#include <unistd.h>

namespace ui::qt::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kPartial = "Press the";
constexpr const char* kFinal = "Press the voice key and speak.";
// Real time the whole path may take at most for one step.
constexpr double kStepSeconds = 20;

std::string readText(const std::string& path) {
    bool ok = false;
    return platform::readWholeFile(path, ok);
}

std::string reply(const char* type, const char* text) {
    return nlohmann::json{{"status", 200}, {"data", {{"type", type}, {"text", text}}}}.dump();
}

Bytes spokenPcm() {
    std::ifstream in(SORVANE_TEST_SPEECH_PCM, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class VoicePathEndToEnd : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
        x11 = platform::X11Connection::open(*loop);
        ASSERT_TRUE(x11);
        context.setService<platform::KeyPoster>(std::make_unique<platform::X11KeyPoster>(*x11));
        context.setService<platform::HttpTransport>(std::make_unique<platform::CurlHttpTransport>(*loop));
        context.setService<platform::WebSocketConnector>(
            std::make_unique<platform::BeastWebSocketConnector>(*loop));
        // Every service the app may reach at start-up is the companion server, so nothing leaves the machine.
        bool readable = false;
        const auto shipped = nlohmann::json::parse(
            platform::readWholeFile(context.paths().resource("config/deployment.json"), readable), nullptr,
            false);
        ASSERT_TRUE(shipped.is_object());
        for (const auto& [key, value] : shipped.items())
            if (value.is_string() && value.get<std::string>().starts_with("http"))
                context.config().set(key, companion.baseUrl());
        context.config().set("SVSpeechServiceURL", recogniser.url());
        context.config().set("SVLocalhostServiceURL", companion.baseUrl() + "/api");
        companion.on("POST", "/api", test::ScriptedReply{200, "application/json", "{}"});
        // The recogniser: a partial text on the first frame, the sentence and the end on the last.
        recogniser.onFrame([](const test::WebSocketFrame& frame) {
            std::vector<test::WebSocketReply> replies;
            const auto json = nlohmann::json::parse(frame.data, nullptr, false);
            if (!json.is_object()) return replies;
            if (json.value("start", false))
                replies.push_back(test::WebSocketReply::text(reply("MID", kPartial)));
            if (json.value("end", false)) {
                replies.push_back(test::WebSocketReply::text(reply("FIN", kFinal)));
                replies.push_back(test::WebSocketReply::text(reply("LAST", "")));
            }
            return replies;
        });
        simulator = std::make_unique<devicesim::DeviceSimulator>();
        // With our own tray the app opens no window of its own that could take the focus.
        trayDisplay = XOpenDisplay(nullptr);
        ASSERT_NE(trayDisplay, nullptr);
        tray = std::make_unique<platform::TrayHost>(trayDisplay);
        ASSERT_TRUE(tray->ownsTray());
        textFile = context.paths().temporary() + "/typed.txt";
    }
    void TearDown() override {
        test::stopProgram(textWindow);
        Application::shared().setDelegate(nullptr);
        tray.reset();
        if (trayDisplay) XCloseDisplay(trayDisplay);
    }

    bool pump(const std::function<bool()>& done, double seconds = kStepSeconds) {
        return pumpUntil(
            [&] {
                tray->processEvents();
                return done();
            },
            seconds);
    }

    // The app started as the program starts it, with compatible mode off, and the pointer receiver.
    void launch() {
        auto& user = SVUserInfoData::sharedInstance();
        user.setCompatibleModeSwitch(false);
        auto& app = AppDelegate::sharedInstance();
        Application::shared().setDelegate(&app);
        Application::shared().finishLaunching();
        ASSERT_TRUE(pump([&] { return !tray->docks().empty(); })) << "the app did not start";
        receiver = &simulator->plugReceiver({0x3151, 0x22AB, 0x100, "SER-1", {{0xFF91, 1}}});
        ASSERT_TRUE(pump([] { return SVLaserPenManager::sharedInstance().vioceMode() == 1; }))
            << "the receiver never opened";
    }

    // The other application: started once the app runs, holding the focus.
    void openTextWindow() {
        textWindow = test::spawnProgram({SORVANE_TEXT_WINDOW, textFile}, {"QT_QPA_PLATFORM=xcb"}, nullptr);
        ASSERT_GT(textWindow, 0);
        ASSERT_TRUE(pump([&] { return readText(textFile + ".focus") == "1"; }))
            << "the text window got no focus";
    }

    std::string popupText() {
        return SVPopupWindowTool::sharedInstance().popupWindow().popContentView().fanText();
    }

    // Down: the popup asks to speak and the recogniser's socket opens.
    void pressVoiceKey() {
        receiver->sendInputReport(0, devicesim::DeviceFrames::fourD(0x9A, 0));
        ASSERT_TRUE(pump([&] {
            return popupText() == HNLLocalizedString::hnlAppLocalizedString("请说话...");
        })) << popupText();
        ASSERT_TRUE(SVPopupWindowTool::sharedInstance().isShow());
        auto& client = SVWebApiAsrService::sharedInstance();
        ASSERT_TRUE(pump([&] { return client.webSocket() && client.webSocket()->isOpen(); }));
    }

    // The partial text shows, then on release the final text lands in the other application's text area
    // and reaches the companion service; the text window held the focus throughout.
    void releaseAndCheckTheOutput(const std::function<void()>& afterRelease) {
        ASSERT_TRUE(pump([&] { return popupText() == kPartial; })) << popupText();
        receiver->sendInputReport(0, devicesim::DeviceFrames::fourD(0x9A, 0));
        afterRelease();
        ASSERT_TRUE(pump([&] { return readText(textFile) == kFinal; }))
            << readText(textFile) << test::appLogText();
        EXPECT_EQ(readText(textFile + ".focus"), "1") << "something took the focus from the text window";
        const auto posted = [&] {
            for (const auto& request : companion.requests())
                if (request.path == "/api" && request.method == "POST") return request.body;
            return std::string();
        };
        ASSERT_TRUE(pump([&] { return !posted().empty(); }));
        const auto body = nlohmann::json::parse(posted(), nullptr, false);
        ASSERT_TRUE(body.is_object()) << posted();
        EXPECT_EQ(body["cmd"], "voicetext");
        EXPECT_EQ(body["data"], kFinal);
    }

    // What the recogniser's frames carried, in order, and whether the last one ended the stream.
    Bytes uploaded(bool& ended) {
        Bytes all;
        ended = false;
        for (const auto& frame : recogniser.frames()) {
            if (frame.kind != test::WebSocketFrame::Kind::text) continue;
            const auto json = nlohmann::json::parse(frame.data);
            const Bytes content = test::base64Bytes(json["content"]);
            all.insert(all.end(), content.begin(), content.end());
            ended = json["end"];
        }
        return all;
    }

    std::unique_ptr<platform::X11Connection> x11;
    test::LocalWebSocketServer recogniser;
    test::LocalHttpServer companion;
    std::unique_ptr<devicesim::DeviceSimulator> simulator;
    devicesim::SimulatedReceiver* receiver = nullptr;
    Display* trayDisplay = nullptr;
    std::unique_ptr<platform::TrayHost> tray;
    std::string textFile;
    pid_t textWindow = -1;
};

TEST_F(VoicePathEndToEnd, TheMousesOwnVoiceIsTypedIntoTheFocusedApplication) {
    // A receiver with key setting streams the mouse's own voice.
    SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openTextWindow());
    const Bytes pcm = spokenPcm();
    ASSERT_GT(pcm.size(), 16000u);
    std::vector<std::int16_t> samples(pcm.size() / 2);
    std::memcpy(samples.data(), pcm.data(), samples.size() * 2);
    const devicesim::VoiceStream stream = devicesim::DeviceVoice::fourD(samples);

    ASSERT_NO_FATAL_FAILURE(pressVoiceKey());
    receiver->sendInputReport(0, devicesim::DeviceFrames::fourD(0x5A, 0));
    for (const auto& frame : stream.frames)
        receiver->sendInputReport(0, frame);
    ASSERT_NO_FATAL_FAILURE(releaseAndCheckTheOutput(
        [&] { receiver->sendInputReport(0, devicesim::DeviceFrames::fourD(0x00, 0)); }));

    // This receiver's recogniser takes the ADPCM codes as they came; the recording holds what they decode to.
    bool ended = false;
    EXPECT_EQ(uploaded(ended), stream.batches);
    EXPECT_TRUE(ended);
    const std::string wav = readText(SVToolManager::getFilePath("Test.wav"));
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(Bytes(wav.begin() + 44, wav.end()),
              Bytes(reinterpret_cast<const std::uint8_t*>(stream.pcm.data()),
                    reinterpret_cast<const std::uint8_t*>(stream.pcm.data() + stream.pcm.size())));
}

TEST_F(VoicePathEndToEnd, TheMicrophonesVoiceIsTypedIntoTheFocusedApplication) {
    if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
    const std::string folder = context.paths().temporary() + "/pulse";
    const std::string pipe = folder + "/microphone";
    test::PrivatePulseServer pulse(folder, {"module-pipe-source source_name=microphone file=" + pipe +
                                            " format=s16le rate=16000 channels=1"});
    ASSERT_TRUE(pulse.running()) << pulse.log();
    context.setService<platform::AudioCapture>(
        std::make_unique<platform::PulseAudioCapture>(pulse.address()));
    ASSERT_NO_FATAL_FAILURE(launch());
    // Start-up takes the voice from the device; the user chose the computer's microphone.
    SVMouseCommandManager::sharedInstance().setIsFromMicData(true);
    ASSERT_NO_FATAL_FAILURE(openTextWindow());
    const Bytes pcm = spokenPcm();

    ASSERT_NO_FATAL_FAILURE(pressVoiceKey());
    // The pipe takes only so much at a time: the speech goes in from a thread of its own, which never
    // waits for a reader that is not there.
    std::jthread speaker([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (std::size_t done = 0; done < pcm.size();) {
            const ssize_t wrote = ::write(fd, pcm.data() + done, pcm.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    });
    bool ended = false;
    ASSERT_TRUE(pump([&] { return uploaded(ended).size() >= pcm.size() / 1280 * 1280; }))
        << uploaded(ended).size() << test::appLogText();
    ASSERT_NO_FATAL_FAILURE(releaseAndCheckTheOutput([] {}));

    const Bytes sent = uploaded(ended);
    EXPECT_TRUE(ended);
    EXPECT_NE(std::search(sent.begin(), sent.end(), pcm.begin(), pcm.end()), sent.end())
        << "the frames hold the spoken PCM in order";
    for (const auto& frame : recogniser.frames())
        if (frame.kind == test::WebSocketFrame::Kind::text) {
            const auto json = nlohmann::json::parse(frame.data);
            EXPECT_EQ(json["rate"], "16k");
            EXPECT_EQ(json["format"], "pcm");
        }
}

} // namespace
} // namespace ui::qt::testing
