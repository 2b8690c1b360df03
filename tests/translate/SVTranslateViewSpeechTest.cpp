// The web speech of a translation pane: the chunks a text is cut into, and their playing through the
// local server: fetched in order with every value escaped whole, decoded and heard on the sound output.
#include "platform/audio/RecordingPcmOutput.h"
#include "platform/audio/mpg123/Mpg123Decoder.h"
#include "support/LogCapture.h"
#include "translate/SVWebSpeechPlayer.h"
#include "translate/TranslateTestBed.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using translatetest::repeated;
using translatetest::TranslateBed;

// A text of up to 100 units is returned untouched. A longer one is cut at its separators, and its
// pieces are packed into chunks with each piece ended by a full stop, whichever separator stood
// there.
TEST(SVTranslateViewSpeech, TextsAreCutIntoChunksTheServiceTakes) {
    // Twelve pieces of nine units, each ended by another separator: eleven fit in a chunk.
    const std::string separators[] = {",", ".", ":", "!", "?", "，", "。", "：", "！", "？", ",", "。"};
    std::string mixed;
    for (const std::string& s : separators)
        mixed += "一二三四五六七八九" + s;
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> chunks;
    };
    // The limit of 100 counts the pieces without their separators. Pieces of 60 and 40 make
    // exactly 100 and share a chunk, though it is 102 units long with its full stops; 60 and 41
    // make 101 and are split. A piece over the limit is not cut: the 120 units stay together.
    // Units are UTF-16 ones, so 40 and 11 emoji count 80 and 22, which is 102 and too much for one
    // chunk.
    const Case cases[] = {
        {"100 units are one chunk as they are", repeated("ab,", 33) + "c", {repeated("ab,", 33) + "c"}},
        {"101 units whose pieces fit",
         repeated("a", 50) + "," + repeated("b", 50),
         {repeated("a", 50) + "." + repeated("b", 50) + "."}},
        {"102 units ending in a separator",
         repeated("a", 60) + "," + repeated("b", 40) + "!",
         {repeated("a", 60) + "." + repeated("b", 40) + "."}},
        {"102 units split",
         repeated("a", 60) + "," + repeated("b", 41),
         {repeated("a", 60) + ".", repeated("b", 41) + "."}},
        {"one long piece stays whole",
         repeated("a", 10) + "." + repeated("x", 120) + "?" + "b",
         {repeated("a", 10) + ".", repeated("x", 120) + ".", "b."}},
        {"mixed separators", mixed, {repeated("一二三四五六七八九.", 11), "一二三四五六七八九."}},
        {"surrogate pairs count two units",
         repeated("😀", 40) + "," + repeated("😀", 11),
         {repeated("😀", 40) + ".", repeated("😀", 11) + "."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SVTranslateView::speechChunks(c.text), c.chunks) << c.name;
}

// Decodes the test's MP3 once as a yardstick. Since the server answers each request with that same
// file, the number of samples heard tells how many chunks have been played.
class WebSpeechTest : public ::testing::Test {
protected:
    WebSpeechTest() {
        std::ifstream file(SORVANE_TEST_SPEECH_MP3, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        mp3 = bytes.str();
        std::string error;
        // A file that is missing or does not decode leaves this empty instead of throwing; the
        // first test guards against that.
        decoded = platform::Mpg123Decoder().decode(mp3, error).value_or(platform::DecodedAudio{});
        bed.context.setService<platform::Mp3Decoder>(std::make_unique<platform::Mpg123Decoder>());
        bed.context.config().set("SVWebSpeechServiceURL", bed.server.baseUrl());
        bed.server.on("GET", "/translate_tts", test::ScriptedReply{200, "audio/mpeg", mp3});
        bed.tool.showTranslateWindowFanText("原文", "text");
    }
    platform::RecordingPcmOutput& output() {
        // The cast is unchecked and relies on the bed having registered the recording output as
        // the context's PcmOutput.
        return static_cast<platform::RecordingPcmOutput&>(bed.context.service<platform::PcmOutput>());
    }
    // Zero until a stream exists, because there is no recording to read before that. Only the
    // first stream is counted, so chunks played on separate streams would never add up to the
    // expected total.
    std::size_t heard() { return output().streamCount() ? output().recording(0).samples.size() : 0; }

    TranslateBed bed;
    std::string mp3;
    platform::DecodedAudio decoded;
};

TEST_F(WebSpeechTest, ChunksAreFetchedInOrderEscapedWholeAndHeardOneAfterTheOther) {
    // With no samples the expected total would be zero, and the wait below would succeed before
    // anything had played.
    ASSERT_GT(decoded.samples.size(), decoded.format.sampleRate / 2u)
        << "the test's MP3 is missing or silent";
    // The text has 87 + 1 + 32 = 120 units, which is too long for one chunk. Unescaped, its &
    // would start another parameter, its + would read as a space and its # would cut the address
    // off.
    const std::string text = repeated("Tom & Jerry = cat + mouse #1 ", 3) + "," + repeated("Q&A? yes", 4);
    const auto chunks = SVTranslateView::speechChunks(text);
    ASSERT_EQ(chunks.size(), 2u);
    SVTranslateView& pane = bed.content().yiWordView();
    pane.playAudioWithText(text, "en");
    ASSERT_TRUE(bed.await([&] { return heard() == chunks.size() * decoded.samples.size(); }));

    const auto asked = bed.requestsTo("/translate_tts");
    ASSERT_EQ(asked.size(), chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(TranslateBed::query(asked[i], "q"), chunks[i]);
        EXPECT_EQ(TranslateBed::query(asked[i], "tl"), "en");
        EXPECT_EQ(TranslateBed::query(asked[i], "client"), "tw-ob");
        EXPECT_EQ(TranslateBed::query(asked[i], "ttsspeed"), "0.5");
    }
    // The query values above are compared after unescaping, so the raw target is searched as well
    // to see that the & really travelled as %26.
    EXPECT_NE(asked[0].target.find("%26"), std::string::npos);
    EXPECT_EQ(output().recording(0).format.sampleRate, decoded.format.sampleRate);
    ASSERT_NE(pane.player(), nullptr);
    EXPECT_EQ(pane.player()->items().size(), chunks.size());
}

TEST_F(WebSpeechTest, AFailingAddressPlaysNothingAndTheNextStillPlays) {
    // The bad chunk is answered with status 200 and the right content type, so it fails in
    // decoding and not in the transfer.
    bed.server.on("GET", "/translate_tts", [&](const test::RecordedRequest& request) {
        return TranslateBed::query(request, "q") == "broken."
                   ? test::ScriptedReply{200, "audio/mpeg", "not an mp3"}
                   : test::ScriptedReply{200, "audio/mpeg", mp3};
    });
    platform::LogCapture log;
    // The pieces of 99 and 6 units exceed 100 together, which puts "broken." in a chunk of its own
    // after the good one. The samples must then equal one chunk's worth.
    bed.content().fanWordView().playAudioWithText(repeated("a", 99) + ",broken", "en");
    ASSERT_TRUE(
        bed.await([&] { return log.contains("does not play") && heard() == decoded.samples.size(); }));
}

TEST_F(WebSpeechTest, WithoutAServiceHostNothingIsAskedFor) {
    bed.context.config().set("SVWebSpeechServiceURL", "");
    platform::LogCapture log;
    SVTranslateView& pane = bed.content().fanWordView();
    pane.playAudioWithText("Hello", "en");
    pane.playAudioWithURL("");
    EXPECT_TRUE(log.contains("no speech service"));
    // An address handed in whole needs no configured service. One request at the end shows that
    // neither of the calls above sent any.
    pane.playAudioWithURL(bed.server.baseUrl() + "/translate_tts?q=direct");
    ASSERT_TRUE(bed.await([&] { return heard() == decoded.samples.size(); }));
    EXPECT_EQ(bed.requestsTo("/translate_tts").size(), 1u);
}

} // namespace
