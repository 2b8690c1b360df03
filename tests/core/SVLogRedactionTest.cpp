/*
 * Compares the output of the three redaction functions, for URLs, free text and JSON parameters,
 * with exact expected strings. Harmless neighbours stand beside the secrets, so masking too much
 * fails just like masking too little.
 */
#include "core/SVLogRedaction.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* input;
    const char* expected;
};

TEST(SVLogRedaction, URLsKeepEverythingButSecretValues) {
    // Key names match regardless of case, and pairs after # count as well. "token=" inside the
    // path is left alone, and an empty value stays empty.
    const Case cases[] = {
        {"http://h/api/login?phone=13800000000&password=p%40ss",
         "http://h/api/login?phone=13800000000&password=***"},
        {"https://h/x?access_token=abc&n=1#sign=9", "https://h/x?access_token=***&n=1#sign=***"},
        {"http://h/x?appKey=9d3b&ApiKey=1&client_secret=s",
         "http://h/x?appKey=***&ApiKey=***&client_secret=***"},
        {"http://h/token=path/x?q=1", "http://h/token=path/x?q=1"},
        {"http://h/x?sn=AB12&timestamp=1700000000", "http://h/x?sn=AB12&timestamp=1700000000"},
        {"http://h/x?password=", "http://h/x?password="},
        {"http://h/x", "http://h/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SVLogRedaction::redactURL(c.input), c.expected) << c.input;
}

TEST(SVLogRedaction, TextsMaskPairsAndJsonMembers) {
    // An escaped quote does not end a value, so x\"y is masked whole. The bare number becomes a
    // quoted "***", which keeps the JSON valid.
    const Case cases[] = {
        {"login pwd=secret1 ok", "login pwd=*** ok"},
        {R"(body {"userName":"a","passWord":"x\"y","age":3})",
         R"(body {"userName":"a","passWord":"***","age":3})"},
        {R"({"token": 12345, "id": 7})", R"({"token": "***", "id": 7})"},
        {"key down: F1", "key down: F1"},
        {"frame 4d0a01ff4c", "frame 4d0a01ff4c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SVLogRedaction::redactText(c.input), c.expected) << c.input;
}

TEST(SVLogRedaction, ParameterListsMaskSecretValuesAtEveryDepth) {
    const auto input = nlohmann::ordered_json::parse(
        R"({"phone":"1","password":"p","nested":{"refreshToken":"r","list":[{"sign":"s","n":2}]}})");
    // Comparing the dump also checks that members keep their order.
    EXPECT_EQ(
        SVLogRedaction::redactParameters(input).dump(),
        R"({"phone":"1","password":"***","nested":{"refreshToken":"***","list":[{"sign":"***","n":2}]}})");
}

} // namespace
