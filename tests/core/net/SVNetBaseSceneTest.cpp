#include "core/net/SVNetBaseScene.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVURLEncoding.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

class SVNetBaseSceneTest : public ::testing::Test {
protected:
    platform::TestContext context;
    SVNetBaseScene scene;
};

TEST_F(SVNetBaseSceneTest, WithoutOverridesItIsAGetToTheBaseAddress) {
    EXPECT_EQ(scene.requestURL(), "http://api.sorvane.com/api");
    EXPECT_EQ(scene.httpMethod(), "GET");
    EXPECT_EQ(scene.schema(), "HTTP");
    EXPECT_EQ(scene.requestHeader(), (platform::HttpHeaders{{"Content-Type", "text/html;charset=utf-8"}}));
    EXPECT_EQ(scene.requestBody(), std::nullopt);
    EXPECT_EQ(scene.timeOutInterval(), 10);
    EXPECT_EQ(scene.resultBackType(), 2);
    EXPECT_EQ(scene.resultCodeParsingField(), "rc");
    EXPECT_EQ(scene.resultSuccessCode(), 0);
    EXPECT_EQ(scene.resultMessageParsingField(), "msg");
    EXPECT_EQ(scene.resultDataOneFloorParsingField(), "data");
    EXPECT_EQ(scene.resultDataTwoFloorParsingField(), "");
}

TEST_F(SVNetBaseSceneTest, TheCommonParametersDescribeDeviceAndApp) {
    SVUserInfoData::sharedInstance().mouseInfoItem().setVid(4660);
    const json expected = {{"vid", "4660"},
                           {"pid", "0"},
                           {"sn", ""},
                           {"channelName", "SV"},
                           {"macAddr", NSStringQZ::sv_getMacAddress().value_or("")},
                           {"clientversion", "1.0.0"}};
    EXPECT_EQ(scene.requestParameters(), expected);
}

TEST_F(SVNetBaseSceneTest, TheCommonParametersAreComputedWhenAsked) {
    SVNetBaseScene early;
    SVUserInfoData::sharedInstance().mouseInfoItem().setSn("LATE");
    EXPECT_EQ(early.requestParameters()["sn"], "LATE");
}

TEST_F(SVNetBaseSceneTest, TheSettersReplaceParametersHeaderAndBody) {
    struct Case {
        const char* name;
        std::function<void(SVNetBaseScene&)> set;
        json parameters;
        platform::HttpHeaders header;
        std::optional<SVBytes> body;
    };
    const platform::HttpHeaders standard = {{"Content-Type", "text/html;charset=utf-8"}};
    const Case cases[] = {
        {"NoParameters", [](auto& s) { s.setMyParameters(nullptr); }, json::object(), standard, std::nullopt},
        {"OwnParameters",
         [](auto& s) {
             s.setMyParameters({{"a", "1"}});
         },
         json{{"a", "1"}}, standard, std::nullopt},
        {"NoHeader",
         [](auto& s) { s.setMyRequestHeader(platform::HttpHeaders{}); },
         SVNetBaseScene::commonParameters(),
         {},
         std::nullopt},
        {"NothingAsHeader",
         [](auto& s) { s.setMyRequestHeader(std::nullopt); },
         SVNetBaseScene::commonParameters(),
         {},
         std::nullopt},
        {"OwnHeader",
         [](auto& s) {
             s.setMyRequestHeader(platform::HttpHeaders{{"X", "y"}});
         },
         SVNetBaseScene::commonParameters(),
         {{"X", "y"}},
         std::nullopt},
        {"NothingAsBody", [](auto& s) { s.setMyRequestBody(std::nullopt); },
         SVNetBaseScene::commonParameters(), standard, SVBytes{}},
        {"OwnBody", [](auto& s) { s.setMyRequestBody(SVBytes{7}); }, SVNetBaseScene::commonParameters(),
         standard, SVBytes{7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SVNetBaseScene made;
        c.set(made);
        EXPECT_EQ(made.requestParameters(), c.parameters);
        EXPECT_EQ(made.requestHeader(), c.header);
        EXPECT_EQ(made.requestBody(), c.body);
    }
}

TEST(SVURLEncoding, EncodesValuesAddressesAndQueries) {
    struct Case {
        const char* text;
        const char* value;
        const char* address;
    };
    const Case cases[] = {
        {"abc-._~", "abc-._~", "abc-._~"},
        {"a b", "a%20b", "a%20b"},
        {"中", "%E4%B8%AD", "%E4%B8%AD"},
        {"a&b=c+d", "a%26b%3Dc%2Bd", "a&b=c+d"},
        {"x#y", "x%23y", "x%23y"},
        {"50%", "50%25", "50%25"},
        {"%41", "%2541", "%41"},
        {"me@x.com/?:;,!$'()*", "me@x.com/?:;,!$'()*", "me@x.com/?:;,!$'()*"},
        {"\"<>[]{}|\\^`", "%22%3C%3E%5B%5D%7B%7D%7C%5C%5E%60", "%22%3C%3E%5B%5D%7B%7D%7C%5C%5E%60"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SVURLEncoding::queryValue(c.text), c.value) << c.text;
        EXPECT_EQ(SVURLEncoding::address(c.text), c.address) << c.text;
    }
    EXPECT_EQ(SVURLEncoding::appendQuery("http://h/p", json::object()), "http://h/p");
    EXPECT_EQ(SVURLEncoding::appendQuery("http://h/p", {{"a", "1 2"}, {"b", 3}, {"c", true}}),
              "http://h/p?a=1%202&b=3&c=1");
    EXPECT_EQ(SVURLEncoding::appendQuery("http://h/p?x=1",
                                         {{"k", json{{"n", "v"}}}, {"l", json{1, 2}}, {"z", nullptr}}),
              "http://h/p?x=1&k%5Bn%5D=v&l%5B%5D=1&l%5B%5D=2&z");
}
