// The translation manager against the local back-end server: selected text shown and translated, the
// screenshot recognised with its OCR language and then translated, and the cases that show or send
// nothing. The voice controller and the HTTP client are counted on their way to the server.
#include "translate/SVTranslateManager.h"

#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/Bitmap.h"
#include "translate/SVSnip.h"
#include "translate/TranslateTestBed.h"
#include "voice/SVAudioMonitorService.h"

#include <gtest/gtest.h>

namespace {

using translatetest::TranslateBed;

// Counts each translation request and then lets the real service send it, so a test can wait for
// the server's answer and still prove, by a count of zero, that nothing was asked.
struct CountingVoice : SVAudioMonitorService {
    void requestTranslateText(const std::string& text, const std::string& from, const std::string& to,
                              TranslateCallback callback) override {
        ++translations;
        SVAudioMonitorService::requestTranslateText(text, from, to, std::move(callback));
    }
    int translations = 0;
};

// Counts an upload before it is sent and an answer when it comes back. The difference lets a test
// wait for a reply that has no visible effect.
struct CountingClient : SVHttpRequestManager {
    void brellixOcrWithBase64ImageData(const std::vector<std::uint8_t>& image,
                                       SVHttpCallback callback) override {
        ++uploads;
        SVHttpRequestManager::brellixOcrWithBase64ImageData(image,
                                                            [this, callback](bool ok, const SVHttpResult& r) {
                                                                // Counted whatever ok says, so a reply that fails to
                                                                // parse also ends a wait on answered.
                                                                ++answered;
                                                                callback(ok, r);
                                                            });
    }
    int uploads = 0;
    int answered = 0;
};

// Adds the counting services and a scripted recognition to the shared bed. A test builds its own
// bed and overrides just the reply or the flags it is about.
struct ManagerBed : TranslateBed {
    ManagerBed() {
        nlohmann::ordered_json sources = nlohmann::ordered_json::array();
        for (const char* code : {"EN_US", "JA_JP"})
            sources.push_back({{"code", code}, {"name", code}, {"nameEn", code}});
        // The tag is an index into this array, counted from zero: with EN_US at 0 and JA_JP at 1,
        // tag 1 makes JA_JP the language sent with an upload.
        SVLanguageManager::sharedInstance().setScreenshotsTranslateFromLanguageArray(sources);
        SVLanguageManager::sharedInstance().setScreenshotsFromTag(1);
        recognise(R"({"rc": 0, "data": {"words": [{"text": "第一行"}, {"text": "第二行"}]}})");
    }
    // Replaces the scripted answer. The status stays 200 even for a broken body, so a failure has
    // to be found in the content of the reply.
    void recognise(const std::string& reply) {
        server.on("POST", "/api/ocr", {200, "application/json", reply});
    }
    // The pixels do not matter, because the recognised words come from the scripted reply. The
    // image only has to be encodable for the upload.
    static ui::Image screenshot() {
        return ui::Image("snip", {4, 3}, std::make_shared<ui::Bitmap>(4, 3, ui::Bitmap::Format::RGBA8));
    }

    // Members are initialised in the order written and after the base, so both counters are
    // registered in the context before the manager is fetched and before the constructor's body
    // runs. The context owns them; these are references for the tests.
    CountingVoice& voice = context.setShared<SVAudioMonitorService>(std::make_unique<CountingVoice>());
    CountingClient& client = context.setShared<SVHttpRequestManager>(std::make_unique<CountingClient>());
    SVTranslateManager& manager = SVTranslateManager::sharedInstance();
};

// A selection of nothing but spaces, tabs and line ends counts as no text, just like a missing
// one.
TEST(SVTranslateManager, ASelectionWithoutTextShowsAndSendsNothing) {
    for (const std::optional<std::string>& selection :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>(" \n\t\r ")}) {
        ManagerBed bed;
        SVUserInfoData::sharedInstance().setPasteboardContent(selection);
        bed.manager.hyperTranslate();
        EXPECT_EQ(bed.voice.translations, 0);
        EXPECT_FALSE(bed.window().isShow());
    }
}

TEST(SVTranslateManager, ASelectionShowsAtOnceThenItsTranslationInSelectedTextMode) {
    ManagerBed bed;
    // Both flags are left as a screenshot recognition would leave them. The manager has to clear
    // them, or the selection would be shown in the recognition-only layout and never translated.
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(true);
    bed.tool.setIsScreenshotsOCR(true);
    SVUserInfoData::sharedInstance().setPasteboardContent("你好\n世界");
    bed.manager.hyperTranslate();
    EXPECT_FALSE(SVUserInfoData::sharedInstance().isScreenshotsTranslate());
    EXPECT_FALSE(bed.tool.isScreenshotsOCR());
    EXPECT_TRUE(bed.window().isShow());
    // Checked before anything is awaited: the source text is already in the window while the
    // result is still empty.
    EXPECT_EQ(bed.window().fanText(), "你好\n世界");
    EXPECT_EQ(bed.window().yiText(), "");
    EXPECT_TRUE(bed.content().languageBtn().isEnabled());
    // The line break is dropped from the text that is sent, yet kept in the text that is shown:
    // "你好\n世界" goes out as "你好世界".
    ASSERT_TRUE(bed.awaitTranslation("你好世界"));
    EXPECT_EQ(bed.manager.fanText(), "你好\n世界");
    EXPECT_EQ(bed.manager.yiText(), "T(你好世界)");
    const auto asked = bed.requestsTo("/api/translate");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(TranslateBed::query(asked[0], "from"), "auto");
    EXPECT_EQ(TranslateBed::query(asked[0], "to"),
              SVLanguageManager::sharedInstance().readToHyperTranslateLanguageCode());
}

TEST(SVTranslateManager, AScreenshotIsRecognisedInItsLanguageThenTranslatedFromIt) {
    ManagerBed bed;
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(true);
    bed.manager.translateImage(ManagerBed::screenshot());
    // The two recognised words become two lines in the window. The source is awaited first because
    // the translation is requested from the recognised text.
    ASSERT_TRUE(bed.await([&] { return bed.window().fanText() == "第一行\n第二行"; }));
    ASSERT_TRUE(bed.awaitTranslation("第一行第二行"));
    const auto uploads = bed.requestsTo("/api/ocr");
    ASSERT_EQ(uploads.size(), 1u);
    // The form's parts are looked up by name, so their order in the upload does not matter.
    std::map<std::string, std::string> parts;
    for (const auto& part : uploads[0].parts)
        parts[part.name] = part.content;
    EXPECT_EQ(parts["language"], "JA_JP");
    // The file has to open with the PNG signature. The hex escape ends after 89 because P is no
    // hex digit.
    EXPECT_TRUE(parts["file"].starts_with("\x89PNG"));
    const auto asked = bed.requestsTo("/api/translate");
    ASSERT_EQ(asked.size(), 1u);
    // A screenshot is translated from the language it was recognised in, not from "auto" as a
    // selection is.
    EXPECT_EQ(TranslateBed::query(asked[0], "from"), "JA_JP");
    EXPECT_EQ(TranslateBed::query(asked[0], "to"),
              SVLanguageManager::sharedInstance().readToScreenshotsTranslateLanguageCode());
    EXPECT_EQ(bed.manager.fanText(), "第一行\n第二行");
}

TEST(SVTranslateManager, RecognitionOnlyShowsTheTextWithoutTranslating) {
    ManagerBed bed;
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(true);
    bed.tool.setIsScreenshotsOCR(true);
    bed.manager.translateImage(ManagerBed::screenshot());
    // No translation will arrive to wait for, so the test waits for the recognition's answer.
    // Checking the voice count earlier would pass without proving anything.
    ASSERT_TRUE(bed.await([&] { return bed.client.answered == 1; }));
    EXPECT_EQ(bed.window().fanText(), "第一行\n第二行");
    EXPECT_EQ(bed.voice.translations, 0);
    EXPECT_FALSE(bed.content().languageBtn().isEnabled());
}

TEST(SVTranslateManager, AFailedRecognitionShowsNothing) {
    // An empty list, a value of the wrong type and a body that is no JSON must all end the same
    // way, without a window and without a request.
    for (const char* reply : {R"({"rc": 0, "data": []})", R"({"rc": 0, "data": "text"})", "not json"}) {
        SCOPED_TRACE(reply);
        ManagerBed bed;
        bed.recognise(reply);
        bed.manager.translateImage(ManagerBed::screenshot());
        // Without this wait the window would still be hidden simply because the reply had not come
        // in.
        ASSERT_TRUE(bed.await([&] { return bed.client.answered == 1; }));
        EXPECT_FALSE(bed.window().isShow());
        EXPECT_EQ(bed.voice.translations, 0);
    }
}

TEST(SVTranslateManager, NoImageNoUploadAndSnippingStartsTheSnip) {
    ManagerBed bed;
    // The fakes have to be in place before the snip starts, so that it works with them and not
    // with the desktop's real event monitor and hot keys.
    bed.context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    bed.context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    bed.manager.translateImage(std::nullopt);
    EXPECT_EQ(bed.client.uploads, 0);
    bed.manager.snipTranslate();
    EXPECT_TRUE(SVSnip::sharedInstance().isSniping());
    EXPECT_FALSE(bed.window().isShow());
}

} // namespace
