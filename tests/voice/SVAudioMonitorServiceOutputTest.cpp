#include "core/SVUserInfoData.h"
#include "shell/AppDelegate.h"
#include "translate/SVAIWindowTool.h"
#include "voice/VoiceOutputBed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using voicetest::VoiceKeyBed;
using voicetest::VoiceOutputBed;

class RecordingAIWindow : public SVAIWindowTool {
public:
    void requestChatGPT(const std::string& question) override { questions.push_back(question); }
    std::vector<std::string> questions;
};

const platform::FakeKeyPoster::Post kCommandV{9, true, 0x100000};

TEST(VoiceOutput, WritesThePasteboardThenPressesCommandV) {
    VoiceKeyBed bed;
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
    bed.controller.copyAndPasteResult("你好");
    EXPECT_EQ(bed.pasteboard().firstString(), "你好");
    ASSERT_FALSE(bed.keys().posts().empty());
    EXPECT_EQ(bed.keys().posts()[0], kCommandV);
    EXPECT_TRUE(bed.mouse.keys.empty());
}

// Left Control (0x01) with usage V (0x19): the desktop's paste, not the Mac's Command+V (Super+V here).
TEST(VoiceOutput, InCompatibleModeTheMouseTypesTheDesktopsPaste) {
    VoiceKeyBed bed;
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(true);
    bed.controller.copyAndPasteResult("你好");
    EXPECT_EQ(bed.pasteboard().firstString(), "你好");
    EXPECT_EQ(bed.mouse.keys, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0x01, 0x19}}));
    EXPECT_TRUE(bed.keys().posts().empty());
}

TEST(VoiceOutput, WithTheAssistantOpenItsKeyAsksTheAssistantExceptOnModelsThatPaste) {
    struct Case {
        const char* product;
        std::uint64_t keyAction;
        bool asks;
    };
    for (const Case& c :
         {Case{"41", 18, true}, Case{"209", 18, false}, Case{"285", 18, false}, Case{"41", 5, false}}) {
        VoiceKeyBed bed;
        auto& window = bed.context.setShared<SVAIWindowTool>(std::make_unique<RecordingAIWindow>());
        auto& user = SVUserInfoData::sharedInstance();
        user.setCompatibleModeSwitch(false);
        user.setProductCode(c.product);
        user.setKeyAction(c.keyAction);
        AppDelegate::sharedInstance().setIsShowAIWindow(true);
        bed.controller.copyAndPasteResult("天气");
        EXPECT_EQ(window.questions.size(), c.asks ? 1u : 0u) << c.product << " " << c.keyAction;
        EXPECT_EQ(bed.keys().posts().empty(), c.asks) << c.product << " " << c.keyAction;
        EXPECT_EQ(bed.pasteboard().firstString(), "天气");
    }
}

TEST(VoiceOutput, ARefusedPasteboardWritePressesNothing) {
    VoiceKeyBed bed;
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
    bed.pasteboard().refuseWrites(true);
    bed.controller.copyAndPasteResult("你好");
    EXPECT_TRUE(bed.keys().posts().empty());
}

TEST(VoiceOutput, AnEmptyTextTouchesNothing) {
    VoiceOutputBed out;
    out.bed.controller.copyAndPasteResult("");
    EXPECT_EQ(out.bed.pasteboard().changeCount(), 0);
    EXPECT_TRUE(out.bed.keys().posts().empty());
    EXPECT_TRUE(out.bed.mouse.keys.empty());
    out.bed.context.loop.advance(1);
    EXPECT_EQ(out.server.requestCount(), 0u);
}

TEST(VoiceOutput, TheLoopbackServiceGetsTheExactBodyAlsoAfterTheAssistantRoute) {
    VoiceOutputBed out;
    out.server.on("POST", "/api", {200, "application/json", "{}"});
    out.bed.context.setShared<SVAIWindowTool>(std::make_unique<RecordingAIWindow>());
    auto& user = SVUserInfoData::sharedInstance();
    user.setSno("SN-1");
    user.setProductCode("41");
    user.setKeyAction(18);
    AppDelegate::sharedInstance().setIsShowAIWindow(true);
    const std::string text = "他说\"好\"。\n再见";
    out.bed.controller.copyAndPasteResult(text);
    ASSERT_TRUE(out.await([&] { return out.server.requestCount() == 1; }));
    const auto request = out.server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(request.body, "{\r\n    \"cmd\":\"voicetext\",\r\n    \"data\":\"他说\\\"好\\\"。\\n再见\",\r\n"
                            "    \"snr\":\"SN-1\"\r\n}");
    const auto body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body["data"], text);
}

TEST(VoiceOutput, AnUnknownSerialNumberIsSentEmpty) {
    VoiceOutputBed out;
    SVUserInfoData::sharedInstance().setSno(std::nullopt);
    out.bed.controller.sendLocalhostHttp("好");
    ASSERT_TRUE(out.await([&] { return out.server.requestCount() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(out.server.requests()[0].body)["snr"], "");
}

TEST(VoiceOutput, WithNothingListeningTheAppGoesOn) {
    VoiceOutputBed out;
    out.bed.context.config().set("SVLocalhostServiceURL", "http://127.0.0.1:1/api");
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
    out.bed.controller.copyAndPasteResult("你好");
    EXPECT_EQ(out.bed.keys().posts()[0], kCommandV);
}

} // namespace
