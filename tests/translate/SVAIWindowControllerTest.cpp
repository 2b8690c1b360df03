/*
 * Checks the chat window that asks the server itself and shows each question and answer as a
 * bubble. A question goes out through curl to the local server, whose scripted event stream comes
 * back as pieces. The loop is pumped in real time until the reply arrives, then moved in virtual
 * time until the turn is done. While a turn runs, further questions are refused; when it ends, by
 * success or failure, its bubble's height joins the content height and the send button works
 * again.
 */
#include "translate/SVAIWindowController.h"

#include "AIWindowTestBed.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "shell/SVTextView.h"
#include "shell/widgets/SVButton.h"
#include "support/LocalHttpServer.h"
#include "translate/SVAIContentView.h"

#include <gtest/gtest.h>

namespace {

// The text is inserted without escaping, so it must hold no quotes or backslashes.
std::string piece(const std::string& text) {
    return R"({"data":{"text":")" + text + R"("}})";
}

class SVAIWindowControllerTest : public ::testing::Test {
protected:
    SVAIWindowControllerTest() {
        bed.context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(bed.context.loop));
        bed.context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
        // The window adds its own path to this base, which is why the reply is scripted for
        // /api/chat.
        bed.context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        answer("Hel", "Hello");
    }
    // Each piece carries the answer so far, not just the new part: "Hel" then "Hello" ends as
    // "Hello", not "HelHello".
    void answer(const std::string& first, const std::string& whole) {
        server.on(
            "POST", "/api/chat",
            test::ScriptedReply{200, "text/event-stream", piece(first) + "=====end=====" + piece(whole)});
    }
    // Waits for the reply, then lets its pieces follow one another in virtual time until the turn is done.
    void finish() {
        const auto& turn = chat.aiContentModelArr().back();
        // The second condition covers a request that ends without putting any text in place of the
        // waiting message.
        ASSERT_TRUE(bed.context.loop.pumpUntil(
            [&] { return turn->answer() != "正在生成中。。。" || !chat.isRequesting(); }, 10));
        // Bounded at ten steps, so a turn that does not end fails below instead of looping
        // forever.
        for (int i = 0; i < 10 && chat.isRequesting(); ++i)
            bed.context.loop.advance(0.01);
        ASSERT_FALSE(chat.isRequesting());
    }

    test::LocalHttpServer server;
    AIWindowTestBed bed;
    // Bound from the bed, so it must stay declared after it. This runs before the constructor's
    // body installs the transport and the pasteboard.
    SVAIWindowController& chat = bed.tool.aiWindow();
};

TEST_F(SVAIWindowControllerTest, OneQuestionAtATimeAndEachFinishedTurnAddsItsHeightOnce) {
    chat.requestChatGPT("");
    EXPECT_TRUE(chat.aiContentModelArr().empty());
    chat.requestChatGPT("first");
    EXPECT_TRUE(chat.isRequesting());
    EXPECT_FALSE(chat.sendBtn()->isEnabled());
    EXPECT_EQ(chat.aiContentModelArr().back()->answer(), "正在生成中。。。");
    EXPECT_TRUE(chat.aiContentModelArr().back()->clientId().starts_with("clientId"));
    // Dropped, not queued: the server has seen just two requests at the end of the test.
    chat.requestChatGPT("second while running");
    EXPECT_EQ(chat.aiContentModelArr().size(), 1u);
    // The height is added when a turn finishes, so a running one still counts as 0.
    EXPECT_EQ(chat.contentHeight(), 0);

    finish();
    EXPECT_EQ(chat.aiContentModelArr()[0]->answer(), "Hello");
    EXPECT_TRUE(chat.sendBtn()->isEnabled());
    const double first = chat.lastAIContentView()->viewHeight();
    EXPECT_GT(first, 0);
    EXPECT_EQ(chat.contentHeight(), first);
    EXPECT_EQ(chat.lastAIContentView()->frame().size.height, first);

    answer("A", "A longer second answer");
    chat.requestChatGPT("again");
    // The second bubble starts where the first one ends, at the content height reached so far.
    EXPECT_EQ(chat.lastAIContentView()->frame().origin.y, first);
    finish();
    EXPECT_EQ(chat.contentHeight(), first + chat.lastAIContentView()->viewHeight());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(SVAIWindowControllerTest, ReturnAsksOnlyWhenIdleAndCopyTakesTheAnswerShown) {
    chat.questionTextField()->setStringValue("by return");
    chat.questionTextField()->sendAction();
    ASSERT_EQ(chat.aiContentModelArr().size(), 1u);
    chat.questionTextField()->setStringValue("ignored");
    chat.questionTextField()->sendAction();
    EXPECT_EQ(chat.aiContentModelArr().size(), 1u);
    // A refused question stays in the field, so the typed text is not lost.
    EXPECT_EQ(chat.questionTextField()->stringValue(), "ignored");

    // The loop has not been pumped since the question, so the answer on show is still the waiting
    // message.
    chat.lastAIContentView()->fuzhiBtnClicked();
    // The cast holds because the fixture installed this very type.
    auto& pasteboard = static_cast<platform::MemoryPasteboard&>(bed.context.service<platform::Pasteboard>());
    EXPECT_EQ(pasteboard.firstString(), "正在生成中。。。");
    EXPECT_EQ(bed.tips.tips, std::vector<std::string>{"已复制 | success_icon"});
    finish();
}

TEST_F(SVAIWindowControllerTest, AFailureEndsTheRequest) {
    server.on("POST", "/api/chat", test::ScriptedReply{200, "text/event-stream", "x", false, true});
    chat.requestChatGPT("doomed");
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return !chat.isRequesting(); }, 10));
    EXPECT_TRUE(chat.sendBtn()->isEnabled());
    // A failed turn keeps its bubble, so its height has to be counted as well.
    EXPECT_GT(chat.contentHeight(), 0);
}

TEST_F(SVAIWindowControllerTest, ABubbleMeasuresAtItsOwnWidthNeverBelowZero) {
    SVAIContentView bubble(ui::Rect{0, 0, 0, 0});
    EXPECT_EQ(bubble.questionTextView()->maxWidth(), 0);
    EXPECT_EQ(bubble.answerTextView()->maxWidth(), 0);
    // At 400 wide the question gets 50 less and the answer 60 less. The same margins at width 0
    // would give -50 and -60, hence the floor at 0.
    bubble.setFrame({0, 0, 400, 100});
    EXPECT_EQ(bubble.questionTextView()->maxWidth(), 350);
    EXPECT_EQ(bubble.answerTextView()->maxWidth(), 340);
}

TEST_F(SVAIWindowControllerTest, ClosingTheChatWindowClearsTheAssistantFlag) {
    bed.app.setIsShowAIWindow(true);
    chat.window()->close();
    EXPECT_FALSE(bed.app.isShowAIWindow());
}

} // namespace
