/*
 * Checks how an answer is cut at its end markers, which piece counts as the last answer, and how a
 * new turn gets its id from the loop's clock.
 */
#include "translate/SVAIContentModel.h"

#include "support/TestContext.h"

#include <gtest/gtest.h>

TEST(SVAIContentModel, TheLastAnswerIsTheNewestPieceAfterTheFirst) {
    platform::TestContext context;
    struct Case {
        const char* answer;
        const char* lastAnswer;
    };
    // Without a marker the answer comes back whole, even when it is JSON. With markers, the last
    // later piece that has a data object supplies the text, so an empty or broken tail falls back
    // to the piece before it. If no later piece has such an object, the whole answer returns; an
    // object without text gives an empty string.
    const Case cases[] = {
        {"plain text", "plain text"},
        {R"({"data":{"text":"only"}})", R"({"data":{"text":"only"}})"},
        {R"({"data":{"text":"a"}}=====end====={"data":{"text":"b"}})", "b"},
        {R"(x=====end====={"data":{"text":"b"}}=====end====={"data":{"text":"c"}}=====end=====)", "c"},
        {R"(x=====end====={"data":{"text":"b"}}=====end=====broken)", "b"},
        {R"(x=====end====={"data":"no object"})", R"(x=====end====={"data":"no object"})"},
        {R"(x=====end====={"data":{"n":1}})", ""},
    };
    for (const auto& c : cases) {
        SVAIContentModel turn;
        turn.setAnswer(c.answer);
        EXPECT_EQ(turn.lastAnswer(), c.lastAnswer) << c.answer;
    }
}

TEST(SVAIContentModel, ATurnIsNamedByTheSecondItWasMadeIn) {
    platform::TestContext context;
    const SVAIContentModel turn;
    // The wall time is cut to whole seconds, so turns made within one second share an id.
    EXPECT_EQ(turn.clientId(), "clientId" + std::to_string(static_cast<long long>(context.loop.wallNow())));
    EXPECT_FALSE(turn.isFinished());
}

TEST(SVAIContentModel, PiecesAreCutAtEveryMarker) {
    // A marker at the very end leaves an empty last piece, and an empty text gives one empty
    // piece, not an empty list.
    EXPECT_EQ(SVAIContentModel::pieces("a=====end=====b=====end====="),
              (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SVAIContentModel::pieces(""), std::vector<std::string>{""});
}
