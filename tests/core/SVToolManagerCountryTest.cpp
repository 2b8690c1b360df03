#include "core/SVToolManager.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A transport that keeps each request and answers it on the main loop with the scripted response.
class AnsweringTransport : public platform::HttpTransport {
public:
    void send(platform::HttpRequest request,
              std::function<void(platform::HttpResponse)> completion) override {
        requests.push_back(std::move(request));
        platform::Context::current().runLoop().post(
            [completion, response = answer] { completion(response); });
    }
    platform::HttpResponse answer;
    std::vector<platform::HttpRequest> requests;
};

class SVToolManagerCountry : public ::testing::Test {
protected:
    SVToolManagerCountry() { context.config().set("ipLookupServiceURL", "http://lookup.example"); }

    std::optional<std::string> lookUp(const std::string& ip) {
        std::optional<std::string> country;
        SVToolManager::sharedInstance().getCountryWithIP(ip, [&](const std::string& c) { country = c; });
        EXPECT_FALSE(country) << "the answer comes on the main loop, never inside the call";
        context.loop.runUntilIdle();
        return country;
    }

    platform::TestContext context;
    AnsweringTransport& transport =
        context.setService<platform::HttpTransport>(std::make_unique<AnsweringTransport>());
    platform::LogCapture log;
};

TEST_F(SVToolManagerCountry, TheCountryOfASuccessfulAnswerElseAnEmptyText) {
    struct Case {
        const char* name;
        long status;
        int errorCode;
        std::string body;
        std::string country;
    };
    const Case cases[] = {
        {"answered", 200, 0, R"({"code":0,"data":{"country_id":"CN","ip":"1.2.3.4"}})", "CN"},
        {"another code", 200, 0, R"({"code":1,"data":{"country_id":"CN"}})", ""},
        {"code as text", 200, 0, R"({"code":"0","data":{"country_id":"CN"}})", ""},
        {"no data", 200, 0, R"({"code":0})", ""},
        {"data not an object", 200, 0, R"({"code":0,"data":"CN"})", ""},
        {"country not a text", 200, 0, R"({"code":0,"data":{"country_id":86}})", ""},
        {"not JSON", 200, 0, "<html>busy</html>", ""},
        {"a JSON list", 200, 0, "[0]", ""},
        {"server error", 502, 0, "", ""},
        {"timed out", 0, 28, "", ""},
    };
    for (const Case& c : cases) {
        transport.answer =
            platform::HttpResponse{c.status, {}, c.body, c.errorCode, c.errorCode ? "timed out" : ""};
        EXPECT_EQ(lookUp("1.2.3.4"), c.country) << c.name;
    }
}

TEST_F(SVToolManagerCountry, TheLookupWaitsALimitedTimeForTheEncodedAddress) {
    lookUp("1.2.3.4&ip=5.6.7.8");
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0].method, "GET");
    EXPECT_EQ(transport.requests[0].url,
              "http://lookup.example/service/getIpInfo.php?ip=1.2.3.4%26ip%3D5.6.7.8");
    EXPECT_DOUBLE_EQ(transport.requests[0].timeout, SVToolManager::kCountryLookupTimeout);
}

TEST_F(SVToolManagerCountry, WithoutAServiceTheAnswerIsEmptyAndNothingIsSent) {
    context.config().set("ipLookupServiceURL", "");
    EXPECT_EQ(lookUp("1.2.3.4"), "");
    EXPECT_TRUE(transport.requests.empty());
}

TEST(SVToolManagerCountryService, AsksTheServiceOverHttp) {
    // The server outlives the transport, so it never waits on a kept-alive connection when it stops.
    test::LocalHttpServer server;
    platform::TestContext context;
    context.setService<platform::HttpTransport>(std::make_unique<platform::CurlHttpTransport>(context.loop));
    context.config().set("ipLookupServiceURL", server.baseUrl());
    server.on("GET", "/service/getIpInfo.php",
              {200, "application/json", R"({"code":0,"data":{"country_id":"DE"}})"});
    std::optional<std::string> country;
    SVToolManager::sharedInstance().getCountryWithIP("8.8.8.8", [&](const std::string& c) { country = c; });
    ASSERT_TRUE(context.loop.pumpUntil([&] { return country.has_value(); }, 10));
    EXPECT_EQ(*country, "DE");
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/service/getIpInfo.php?ip=8.8.8.8");
}

} // namespace
