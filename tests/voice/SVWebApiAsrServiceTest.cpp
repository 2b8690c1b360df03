// The recogniser client against a real web-socket server: what its frames carry, how replies become
// running and final text, the socket's life around the key, the close-out in virtual time, file
// transcription paced by the run loop, and the vendor engine in place of the socket.
#include "AsrClientTestBed.h"
#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/audio/FakeAudioCapture.h"
#include "platform/foundation/AtomicFile.h"
#include "support/AppLogText.h"
#include "support/Base64Bytes.h"
#include "voice/SVAudioQueueCapture.h"
#include "voice/SVHotWordViewModel.h"
#include "voice/SVTransferAudioModel.h"

#include <filesystem>
#include <gtest/gtest.h>

using voicetest::AsrClientBed;

namespace {

std::vector<std::uint8_t> bytes(std::size_t count, std::uint8_t first = 0) {
    std::vector<std::uint8_t> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

std::string keysOf(const nlohmann::ordered_json& frame) {
    std::string keys;
    for (const auto& item : frame.items())
        keys += (keys.empty() ? "" : ",") + item.key();
    return keys;
}

void useHotWords(const std::vector<std::string>& words) {
    SVVoiceCommandList list;
    for (const auto& word : words) {
        auto item = std::make_shared<SVVoiceCommandItem>();
        item->setCustomCmd(word);
        list.push_back(item);
    }
    SVHotWordViewModel::sharedInstance().setHotWordListArray(list);
}

// The microphone queue the capture opened for the running recognition.
platform::FakeAudioCapture::Record& microphoneQueue(AsrClientBed& bed) {
    auto& capture = static_cast<platform::FakeAudioCapture&>(bed.context.service<platform::AudioCapture>());
    SVAudioQueueCapture::sharedInstance().drain();
    EXPECT_EQ(capture.queueCount(), 1u);
    return *capture.queue(capture.queueCount() - 1);
}

// The first frame of a recognition set up by `setUp`, its first chunk from the device or the microphone.
nlohmann::ordered_json firstFrame(const std::function<void(AsrClientBed&)>& setUp) {
    AsrClientBed bed;
    setUp(bed);
    EXPECT_TRUE(bed.beginOpen());
    if (SVMouseCommandManager::sharedInstance().isFromMicData())
        microphoneQueue(bed).deliver(bytes(1280));
    else
        bed.deviceChunk(bytes(8));
    EXPECT_TRUE(bed.waitForFrames(1));
    return bed.frames().empty() ? nlohmann::ordered_json() : bed.frames()[0];
}

std::string pcmPath() {
    return SVToolManager::getFilePath("Test.pcm");
}

} // namespace

// --- frames ---

TEST(AsrClientFrames, CarryTheRecognitionsMembersInOrder) {
    AsrClientBed bed;
    bed.user.setPunctuationSwitch(true);
    bed.user.mouseInfoItem().setSn(std::string("SN-7"));
    useHotWords({"Sorvane", "语音鼠标"});
    SVHidCommandManager::sharedInstance().setIsStartVoice(true);
    ASSERT_TRUE(bed.beginOpen());
    bed.deviceChunk(bytes(6, 250));
    ASSERT_TRUE(bed.waitForFrames(1));
    bed.user.setSemanticSwitch(true);
    bed.deviceChunk(bytes(3));
    ASSERT_TRUE(bed.waitForFrames(2));

    const auto frame = bed.frames()[0];
    EXPECT_EQ(keysOf(frame),
              "apiKey,language,clientId,content,deviceNo,serialNo,ptt,phrases,format,start,end");
    EXPECT_EQ(frame["apiKey"], bed.user.appKey());
    EXPECT_EQ(frame["language"], SVLanguageManager::sharedInstance().readAudioLanguageCode());
    EXPECT_EQ(frame["clientId"], "clientId" + std::to_string(SVWebApiAsrService::getNowTime()));
    EXPECT_EQ(test::base64Bytes(frame["content"]), bytes(6, 250));
    const std::string deviceNo = frame["deviceNo"];
    EXPECT_TRUE(deviceNo.empty() || deviceNo.size() == 17) << deviceNo;
    EXPECT_EQ(deviceNo.find_first_of("ABCDEF"), std::string::npos) << deviceNo;
    EXPECT_EQ(frame["serialNo"], "SN-7");
    EXPECT_EQ(frame["ptt"], "1");
    EXPECT_EQ(frame["phrases"], "Sorvane,语音鼠标");
    EXPECT_EQ(frame["start"], true);
    EXPECT_EQ(frame["end"], false);

    const auto second = bed.frames()[1];
    EXPECT_EQ(second["nlu"], "1") << "sent only while the semantic switch is on";
    EXPECT_EQ(second["start"], false);
    EXPECT_EQ(second["end"], false);
    EXPECT_EQ(second["clientId"], frame["clientId"]);
}

TEST(AsrClientFrames, DeviceStreamsAreLabelledByTheirRulesAndMicrophoneAudioAsWhatItIs) {
    struct Case {
        const char* name;
        std::function<void(AsrClientBed&)> setUp;
        const char* rate; // "" for none
        const char* format;
    };
    const Case cases[] = {
        {"bluetooth", [](AsrClientBed& bed) { bed.user.setBleConnect(true); }, "8k", "adpcm"},
        {"usb chip plan 2", [](AsrClientBed&) {}, "", "adpcm"},
        {"chip plan 6 firmware 10",
         [](AsrClientBed& bed) {
             bed.user.setChipPlan(6);
             bed.user.mouseInfoItem().setFirmwareVersion(std::string("10"));
         },
         "8k", "pcm"},
        // The microphone records 16 kHz PCM whatever the mouse is linked by.
        {"microphone with a bluetooth mouse",
         [](AsrClientBed& bed) {
             bed.user.setBleConnect(true);
             SVMouseCommandManager::sharedInstance().setIsFromMicData(true);
         },
         "16k", "pcm"},
    };
    for (const Case& c : cases) {
        const auto frame = firstFrame(c.setUp);
        EXPECT_EQ(frame.value("rate", ""), c.rate) << c.name;
        EXPECT_EQ(frame.contains("rate"), *c.rate != '\0') << c.name;
        EXPECT_EQ(frame["format"], c.format) << c.name;
    }
}

TEST(AsrClientFrames, TheDevicesLastChunkEndsTheStream) {
    AsrClientBed bed;
    auto& link = SVHidCommandManager::sharedInstance();
    link.setIsStartVoice(true);
    ASSERT_TRUE(bed.beginOpen());
    bed.deviceChunk(bytes(4));
    bed.deviceChunk(bytes(4));
    link.setIsStartVoice(false);
    bed.deviceChunk(bytes(4), false);
    ASSERT_TRUE(bed.waitForFrames(3));
    const auto frames = bed.frames();
    EXPECT_EQ(frames[0]["start"], true);
    EXPECT_EQ(frames[1]["start"], false);
    EXPECT_EQ(frames[1]["end"], false);
    EXPECT_EQ(frames[2]["end"], true);
    EXPECT_TRUE(std::filesystem::exists(SVToolManager::getFilePath("Test.wav")));
}

TEST(AsrClientFrames, TheMicrophoneKeepsTheStreamOpenUntilItsLastChunk) {
    AsrClientBed bed;
    SVMouseCommandManager::sharedInstance().setIsFromMicData(true);
    ASSERT_TRUE(bed.beginOpen());
    auto& queue = microphoneQueue(bed);
    queue.deliver(bytes(1280, 1));
    queue.deliver(bytes(1280, 2));
    ASSERT_TRUE(bed.waitForFrames(2));
    ASSERT_FALSE(SVMouseCommandManager::sharedInstance().isStartVoice());

    // A pointer receiver told to open its microphone reports its stream running until its end event,
    // which it does not send while the computer's microphone records.
    SVHidCommandManager::sharedInstance().setIsStartVoice(true);
    bed.client.endAsr();
    bed.context.loop.advance(0);
    SVAudioQueueCapture::sharedInstance().drain();
    ASSERT_TRUE(bed.waitForFrames(3));
    const auto frames = bed.frames();
    EXPECT_EQ(frames[0]["start"], true);
    EXPECT_EQ(frames[1]["start"], false) << "a middle frame while the microphone records";
    EXPECT_EQ(frames[1]["end"], false);
    EXPECT_EQ(frames[2]["end"], true) << "the chunk after the capture's stop ends the stream";
    EXPECT_EQ(test::base64Bytes(frames[1]["content"]), bytes(1280, 2));
}

// --- replies ---

TEST(AsrClientReplies, FinishedSentencesJoinByLineFeedsAndTheTextNoticeComesFirst) {
    AsrClientBed bed;
    ASSERT_TRUE(bed.beginOpen());
    ASSERT_TRUE(bed.pushAndSettle({AsrClientBed::reply("FIN", "one"), AsrClientBed::reply("FIN", "two"),
                                   AsrClientBed::reply("MID", "thr"), AsrClientBed::reply("LAST", "three")}));
    ASSERT_EQ(bed.results.size(), 4u);
    EXPECT_EQ(bed.results[0].text, "one");
    EXPECT_EQ(bed.results[1].text, "one\ntwo");
    EXPECT_EQ(bed.results[2].text, "one\ntwo\nthr");
    EXPECT_FALSE(bed.results[2].isLast);
    EXPECT_EQ(bed.results[3].text, "one\ntwo\nthree");
    EXPECT_TRUE(bed.results[3].isLast);
    const std::vector<std::string> expected = {"text:one",
                                               "status:one|one|1",
                                               "text:one\ntwo",
                                               "status:one\ntwo|two|1",
                                               "text:one\ntwo\nthr",
                                               "status:one\ntwo\nthr|thr|0",
                                               "status:one\ntwo\nthree|three|2",
                                               "end:one\ntwo\nthree|YES"};
    EXPECT_EQ(bed.listener->notices, expected);
    EXPECT_TRUE(bed.client.resultText().empty());
}

TEST(AsrClientReplies, StatusTwoHundredAsTextCountsAndOtherStatusesAreIgnored) {
    AsrClientBed bed;
    ASSERT_TRUE(bed.beginOpen());
    ASSERT_TRUE(
        bed.pushAndSettle({AsrClientBed::reply("MID", "a", "\"200\""), AsrClientBed::reply("MID", "b", "201"),
                           R"({"data":{"type":"MID","text":"c"}})", AsrClientBed::reply("OTHER", "d")}));
    ASSERT_EQ(bed.results.size(), 2u);
    EXPECT_EQ(bed.results[0].text, "a");
    EXPECT_EQ(bed.results[1].text, "") << "an unknown type is a partial without new text";
}

TEST(AsrClientReplies, MalformedRepliesAreLoggedAndIgnoredWithoutTheirText) {
    AsrClientBed bed;
    ASSERT_TRUE(bed.beginOpen());
    bed.server.push(test::WebSocketReply::binary("\x01\x02\x03"));
    ASSERT_TRUE(bed.pushAndSettle({
        "[1,2]",
        "not json secretword",
        R"({"status":200,"data":"secretword"})",
        R"({"status":200,"data":{"type":"MID","text":7}})",
        R"({"status":200,"data":{"type":["MID"],"text":"secretword"}})",
        R"({"status":200,"data":{"type":"MID"}})",
    }));
    ASSERT_EQ(bed.results.size(), 1u) << "only the reply without text counts";
    EXPECT_EQ(bed.results[0].text, "");
    const std::string log = test::appLogText();
    EXPECT_NE(log.find("binary message of 3 bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("its data is not an object"), std::string::npos) << log;
    EXPECT_NE(log.find("its text is not a string"), std::string::npos) << log;
    EXPECT_NE(log.find("its type is not a string"), std::string::npos) << log;
    EXPECT_EQ(log.find("secretword"), std::string::npos) << log;
    EXPECT_EQ(log.find(bed.user.appKey()), std::string::npos) << log;
}

// --- the socket around the key ---

TEST(AsrClientSocket, AKeyReleasedBeforeTheSocketOpensClosesItOnOpeningAndSendsNothing) {
    AsrClientBed bed;
    bed.client.beginAsrIsTransferAudio(false, nullptr);
    bed.client.endAsr();
    bed.context.loop.advance(0);
    ASSERT_TRUE(bed.waitFor([&] { return bed.server.targets().size() == 1 && !bed.client.webSocket(); }));
    EXPECT_FALSE(SVMouseCommandManager::sharedInstance().sendVoiceDataBlock()) << "no audio source started";
    EXPECT_TRUE(bed.frames().empty());
    EXPECT_NE(test::appLogText().find("---还没开始就结束了---"), std::string::npos);
}

TEST(AsrClientSocket, TheRegionGoesInTheQuery) {
    AsrClientBed bed;
    bed.user.setRegion(std::string("hk east"));
    ASSERT_TRUE(bed.beginOpen());
    EXPECT_EQ(bed.server.targets().back(), "/ws?region=hk%20east");
    bed.user.setRegion(std::nullopt);
    bed.user.mouseInfoItem().setMouseSource(1);
    ASSERT_TRUE(bed.beginOpen());
    EXPECT_EQ(bed.server.targets().back(), "/ws?region=out");
}

TEST(AsrClientSocket, AfterACancelTheFirstChunkIsDroppedAndTheClosedSocketsRepliesIgnored) {
    AsrClientBed bed;
    SVHidCommandManager::sharedInstance().setIsStartVoice(true);
    ASSERT_TRUE(bed.beginOpen());
    bed.deviceChunk(bytes(4));
    ASSERT_TRUE(bed.waitForFrames(1));
    bed.client.cancelAsr();
    bed.context.loop.advance(0);
    EXPECT_TRUE(bed.client.isCancel());
    EXPECT_EQ(bed.client.webSocket(), nullptr);
    bed.deviceChunk(bytes(4));
    EXPECT_FALSE(bed.client.isCancel()) << "the first chunk after the cancel clears it";
    bed.server.push(test::WebSocketReply::text(AsrClientBed::reply("LAST", "late")));
    bed.context.loop.advance(0);
    EXPECT_TRUE(bed.results.empty());
    EXPECT_EQ(bed.frames().size(), 1u);
}

TEST(AsrClientSocket, AFinalReplyMoreThanTwoSecondsAfterTheEndIsIgnored) {
    AsrClientBed bed;
    ASSERT_TRUE(bed.beginOpen());
    bed.client.endAsr();
    bed.context.loop.advance(0);
    bed.context.loop.advance(2.5);
    EXPECT_TRUE(bed.client.manualEnd());
    ASSERT_TRUE(bed.pushAndSettle({AsrClientBed::reply("LAST", "late")}));
    EXPECT_TRUE(bed.results.empty());
    EXPECT_TRUE(bed.listener->notices.empty());
}

TEST(AsrClientSocket, ASecondInputOneSecondAfterTheFirstsEndKeepsItsRepliesAndItsRecording) {
    AsrClientBed bed;
    ASSERT_TRUE(bed.beginOpen());
    bed.deviceChunk(bytes(4), false);
    bed.client.endAsr();
    bed.context.loop.advance(0);
    ASSERT_TRUE(bed.pushAndSettle({AsrClientBed::reply("LAST", "first")}));
    bed.context.loop.advance(1.0);

    ASSERT_TRUE(bed.beginOpen());
    ASSERT_NE(bed.client.fileHandle(), nullptr);
    ASSERT_TRUE(bed.client.fileHandle()->write(bytes(10)));
    bed.context.loop.advance(1.5);
    EXPECT_FALSE(bed.client.manualEnd()) << "the first input's close-out went with it";
    EXPECT_TRUE(std::filesystem::exists(pcmPath())) << "the first input's deletion went with it";
    ASSERT_TRUE(bed.pushAndSettle({AsrClientBed::reply("LAST", "second")}));
    ASSERT_EQ(bed.results.size(), 2u);
    EXPECT_EQ(bed.results[1].text, "second");
    EXPECT_TRUE(bed.results[1].isLast);

    bed.deviceChunk(bytes(4), false);
    bed.context.loop.advance(2.0);
    EXPECT_FALSE(std::filesystem::exists(pcmPath())) << "deleted 2 s after its own end";
}

TEST(AsrClientSocket, AConnectionFailureShowsTheNetworkTextWithPressCodeZero) {
    AsrClientBed bed;
    bed.server.refuseUpgrades(503);
    bed.begin();
    ASSERT_TRUE(bed.waitFor([&] { return !bed.popup.shown.empty(); }));
    EXPECT_EQ(bed.popup.shown.back().first,
              HNLLocalizedString::hnlAppLocalizedString("连接服务器失败,请检查网络"));
    EXPECT_EQ(bed.popup.shown.back().second, 0);
    EXPECT_EQ(bed.client.webSocket(), nullptr);
}

// --- file transcription ---

TEST(AsrClientTransfer, AFileGoesInChunksPacedByTheLoopThenAnEmptyEndFrame) {
    AsrClientBed bed;
    const std::string path = bed.context.paths().temporary() + "/speech.wav";
    std::string content(2561, 'x');
    content[0] = 'R';
    ASSERT_EQ(platform::writeFileAtomically(path, content), "");
    // As the transcription page does: the begin, and at once the feed.
    bed.client.beginAsrIsTransferAudio(true, nullptr);
    bed.client.transferAudioWithFilePath(path, std::make_shared<SVTransferAudioModel>());
    bed.context.loop.advance(0);
    ASSERT_TRUE(bed.waitForFrames(1)) << "the feed right after the begin still sends";
    for (int tick = 0; tick < 4; ++tick)
        bed.context.loop.advance(SVWebApiAsrService::kTransferInterval);
    ASSERT_TRUE(bed.waitForFrames(4));
    const auto frames = bed.frames();
    ASSERT_EQ(frames.size(), 4u) << "the timer stops after the end frame";
    const std::size_t sizes[] = {1280, 1280, 1, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(test::base64Bytes(frames[i]["content"]).size(), sizes[i]) << i;
        EXPECT_EQ(frames[i]["end"], i == 3) << i;
        EXPECT_EQ(frames[i]["start"], i == 0) << i;
        EXPECT_EQ(frames[i]["rate"], "16k");
        EXPECT_EQ(frames[i]["format"], "pcm");
    }
    EXPECT_EQ(test::base64Bytes(frames[0]["content"])[0], 'R') << "the file's first byte goes first";
    ASSERT_EQ(bed.listener->progresses.size(), 4u);
    EXPECT_DOUBLE_EQ(bed.listener->progresses[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(bed.listener->progresses[1], 2.0 / 3);
    EXPECT_DOUBLE_EQ(bed.listener->progresses[2], 1.0);
    EXPECT_DOUBLE_EQ(bed.listener->progresses[3], 1.0);
}

// --- the vendor engine ---

TEST(AsrClientEngine, UsbChunksGoToTheEngineAndItsFinalResultEndsTheRecognition) {
    AsrClientBed bed;
    auto& engine = bed.installDictationEngine();
    ASSERT_TRUE(bed.user.isIFlyAsr());
    bed.begin();
    ASSERT_NE(engine.recognizer(0), nullptr);
    bed.deviceChunk(bytes(5));
    ASSERT_EQ(engine.recognizer(0)->calls().writes.size(), 1u);
    EXPECT_EQ(engine.recognizer(0)->calls().writes[0], bytes(5));
    EXPECT_TRUE(bed.server.targets().empty()) << "no socket in this mode";

    engine.playResult(0, "你好");
    engine.playResult(2, "你好。");
    engine.drain();
    ASSERT_TRUE(bed.waitFor([&] { return bed.results.size() == 2; }));
    EXPECT_EQ(bed.results[0].text, "你好");
    EXPECT_FALSE(bed.results[0].isLast);
    EXPECT_EQ(bed.results[1].text, "你好。");
    EXPECT_TRUE(bed.results[1].isLast);
    const std::vector<std::string> expected = {"text:你好", "status:你好|你好|0", "status:你好。|你好。|2",
                                               "end:你好。|YES"};
    EXPECT_EQ(bed.listener->notices, expected);
}

TEST(AsrClientEngine, TraditionalChineseIsRecognisedAsHongKongChinese) {
    struct Case {
        const char* code;
        const char* name;
        const char* rlang;
    };
    const Case cases[] = {
        {"ZH_CN", "中文(简体)", "ZH_CN"},
        {"ZH_TW", "中文", "zh-hk"},
        {"ZH_HK", "粤语(繁体)", "zh-hk"},
        {"EN_US", "English", "EN_US"},
    };
    for (const Case& c : cases) {
        AsrClientBed bed;
        auto& engine = bed.installDictationEngine();
        SVLanguageManager::sharedInstance().setAudioLanguageArr(
            nlohmann::ordered_json::array({{{"code", c.code}, {"name", c.name}}}));
        bed.user.setPunctuationSwitch(true);
        bed.begin();
        ASSERT_NE(engine.recognizer(0), nullptr) << c.code;
        EXPECT_EQ(engine.recognizer(0)->calls().rlang, c.rlang) << c.code;
        EXPECT_EQ(engine.recognizer(0)->calls().ptt, true) << c.code;
    }
}
