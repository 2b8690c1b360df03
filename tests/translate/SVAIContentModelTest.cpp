#include "translate/SVAIContentModel.h"

#include <gtest/gtest.h>

TEST(SVAIContentModel, TheLastAnswerIsTheNewestPieceAfterTheFirst) {
    struct Case {
        const char* answer;
        const char* lastAnswer;
    };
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

TEST(SVAIContentModel, PiecesAreCutAtEveryMarker) {
    EXPECT_EQ(SVAIContentModel::pieces("a=====end=====b=====end====="),
              (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(SVAIContentModel::pieces(""), std::vector<std::string>{""});
}
