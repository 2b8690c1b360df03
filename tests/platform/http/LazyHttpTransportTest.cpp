#include "platform/http/LazyHttpTransport.h"

#include "platform/http/RecordingHttpTransport.h"
#include "platform/http/curl/CurlHttpModule.h"
#include "platform/system/linux/ProgramModule.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <optional>

using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpTransport;
using platform::LazyHttpTransport;

namespace {

// The curl module's transport as the app makes it, from the module at `path`.
std::unique_ptr<HttpTransport> moduleTransport(platform::RunLoop& loop, const std::string& path) {
    auto entry = reinterpret_cast<platform::CurlHttpModuleEntry>(
        platform::ProgramModule::entry(path, platform::kCurlHttpModuleEntry, "HTTP requests"));
    return std::unique_ptr<HttpTransport>(entry ? entry(loop) : nullptr);
}

} // namespace

class LazyHttpTransportTest : public ::testing::Test {
protected:
    platform::TestContext context;

    static HttpRequest requestTo(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }

    std::optional<HttpResponse> exchange(HttpTransport& transport, HttpRequest request) {
        std::optional<HttpResponse> outcome;
        transport.send(std::move(request), [&](HttpResponse response) { outcome = std::move(response); });
        context.loop.pumpUntil([&] { return outcome.has_value(); }, 10);
        return outcome;
    }
};

TEST_F(LazyHttpTransportTest, MakesTheTransportAtTheFirstRequestOnlyAndHandsEveryRequestToIt) {
    int made = 0;
    platform::RecordingHttpTransport* recording = nullptr;
    LazyHttpTransport transport(context.loop, [&] {
        ++made;
        auto fresh = std::make_unique<platform::RecordingHttpTransport>();
        recording = fresh.get();
        return fresh;
    });
    EXPECT_EQ(made, 0);
    transport.send(requestTo("http://127.0.0.1/a"), {});
    transport.send(requestTo("http://127.0.0.1/b"), {});
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(recording);
    ASSERT_EQ(recording->requests().size(), 2u);
    EXPECT_EQ(recording->requests()[1].url, "http://127.0.0.1/b");
}

TEST_F(LazyHttpTransportTest, WithoutATransportEveryRequestFailsOnTheMainLoop) {
    int made = 0;
    LazyHttpTransport transport(context.loop, [&] {
        ++made;
        return nullptr;
    });
    for (int i = 0; i < 2; ++i) {
        auto response = exchange(transport, requestTo("http://127.0.0.1/a"));
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->transferred());
        EXPECT_EQ(response->errorCode, LazyHttpTransport::kNoTransport);
        EXPECT_EQ(response->status, 0);
    }
    EXPECT_EQ(made, 1);
}

TEST_F(LazyHttpTransportTest, TheCurlModuleOfTheBuildLoadsAndTransfers) {
    test::LocalHttpServer server;
    server.on("GET", "/ping", {200, "text/plain", "pong"});
    LazyHttpTransport transport(context.loop,
                                [&] { return moduleTransport(context.loop, SORVANE_HTTP_CURL_MODULE); });
    auto response = exchange(transport, requestTo(server.baseUrl() + "/ping"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->transferred());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "pong");
}

TEST_F(LazyHttpTransportTest, AMissingModuleIsLoggedAndItsRequestsFail) {
    platform::LogCapture log;
    LazyHttpTransport transport(
        context.loop, [&] { return moduleTransport(context.loop, "/nonexistent/libsorvane_http_curl.so"); });
    auto response = exchange(transport, requestTo("http://127.0.0.1/a"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->errorCode, LazyHttpTransport::kNoTransport);
    EXPECT_TRUE(log.contains("HTTP requests unavailable: its module does not load"));
}
