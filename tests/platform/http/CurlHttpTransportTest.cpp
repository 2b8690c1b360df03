#include "platform/http/curl/CurlHttpTransport.h"

#include "support/LocalHttpServer.h"
#include "support/TestCertificateAuthority.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <optional>

using platform::HttpRequest;
using platform::HttpResponse;

namespace {
HttpRequest get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}
} // namespace

class CurlHttpTransportTest : public ::testing::Test {
protected:
    platform::TestContext context;
    test::LocalHttpServer server;
    platform::CurlHttpTransport transport{context.loop};

    // Sends and waits (in real time, virtual time standing still) for the completion on the main loop.
    std::optional<HttpResponse> exchange(HttpRequest request, double realTimeout = 10) {
        std::optional<HttpResponse> outcome;
        bool onMain = false;
        transport.send(std::move(request), [&](HttpResponse response) {
            onMain = context.loop.isMainThread();
            outcome = std::move(response);
        });
        context.loop.pumpUntil([&] { return outcome.has_value(); }, realTimeout);
        EXPECT_TRUE(onMain);
        return outcome;
    }
};

TEST_F(CurlHttpTransportTest, SendsExactlyTheGivenTargetHeadersAndBody) {
    server.on("POST", "/api/user/login", {200, "application/json", R"({"rc":0})"});
    HttpRequest request;
    request.method = "POST";
    request.url = server.baseUrl() + "/api/user/login?account=a%20b&x=%E4%B8%AD&y=1+2";
    request.headers = {{"Content-Type", "text/html;charset=utf-8"}};
    auto response = exchange(request);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->transferred());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"rc":0})");
    EXPECT_EQ(response->header("content-type"), "application/json");

    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/api/user/login?account=a%20b&x=%E4%B8%AD&y=1+2");
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.header("Content-Type"), "text/html;charset=utf-8");
    EXPECT_FALSE(seen.hasHeader("Expect"));
    EXPECT_FALSE(seen.hasHeader("Accept"));
}

TEST_F(CurlHttpTransportTest, StatusErrorsAreTransferredAndRefusedConnectionsAreNot) {
    server.on("GET", "/api/boom", {500, "application/json", R"({"rc":0})"});
    auto failed = exchange(get(server.baseUrl() + "/api/boom"));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->transferred());
    EXPECT_EQ(failed->status, 500);

    int closedPort = 0;
    {
        test::LocalHttpServer gone;
        closedPort = gone.port();
    }
    auto refused = exchange(get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->transferred());
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->errorText.empty());
}

TEST_F(CurlHttpTransportTest, AServerThatNeverAnswersHitsTheTimeOutOnce) {
    server.on("GET", "/api/slow", {200, "application/json", "", true});
    int calls = 0;
    std::optional<HttpResponse> outcome;
    HttpRequest request = get(server.baseUrl() + "/api/slow");
    request.timeout = 0.3;
    transport.send(request, [&](HttpResponse response) {
        ++calls;
        outcome = std::move(response);
    });
    context.loop.pumpUntil([&] { return outcome.has_value(); }, 10);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->transferred());
    context.loop.pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CurlHttpTransportTest, ManyTransfersRunSideBySideFromAnyThread) {
    server.on("GET", "/api/n", {200, "text/plain", "ok"});
    int done = 0;
    std::thread caller([&] {
        for (int i = 0; i < 20; ++i)
            transport.send(get(server.baseUrl() + "/api/n?i=" + std::to_string(i)), [&](HttpResponse r) {
                EXPECT_TRUE(context.loop.isMainThread());
                EXPECT_EQ(r.body, "ok");
                ++done;
            });
    });
    caller.join();
    EXPECT_TRUE(context.loop.pumpUntil([&] { return done == 20; }, 10));
}

TEST_F(CurlHttpTransportTest, StreamedPiecesArriveOnTheMainLoopBeforeTheCompletion) {
    const std::string big(200000, 'x');
    server.on("GET", "/api/stream", {200, "text/plain", big});
    std::string pieces;
    bool pieceOffMain = false;
    HttpRequest request = get(server.baseUrl() + "/api/stream");
    request.onData = [&](const std::string& piece) {
        pieceOffMain |= !context.loop.isMainThread();
        pieces += piece;
    };
    auto response = exchange(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(pieces, big);
    EXPECT_EQ(response->body, big);
    EXPECT_FALSE(pieceOffMain);
}

// Certificate checks stay on: a server whose certificate no trusted authority signed is refused before a
// byte of its reply is read, and the same server is accepted once its authority is the configured one.
TEST(CurlHttpTransportTls, AServerIsAcceptedOnlyWhenItsAuthorityIsTrusted) {
    platform::TestContext context;
    const test::TestCertificateAuthority authority;
    const std::string trustedFile = context.paths().temporary() + "/ca.pem";
    authority.writeCertificate(trustedFile);
    test::LocalHttpServer server(authority, context.paths().temporary());
    server.on("GET", "/api/ping", {200, "application/json", R"({"rc":0})"});
    auto exchange = [&](const std::string& trusted) {
        platform::CurlHttpTransport transport(context.loop, trusted);
        std::optional<HttpResponse> outcome;
        transport.send(get(server.baseUrl() + "/api/ping"), [&](HttpResponse r) { outcome = std::move(r); });
        context.loop.pumpUntil([&] { return outcome.has_value(); }, 10);
        return outcome;
    };

    const auto refused = exchange({});
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->transferred());
    EXPECT_EQ(refused->status, 0);
    EXPECT_NE(refused->errorText.find("certificate"), std::string::npos) << refused->errorText;
    EXPECT_TRUE(refused->body.empty());
    EXPECT_EQ(server.requestCount(), 0u);

    const auto accepted = exchange(trustedFile);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->transferred()) << accepted->errorText;
    EXPECT_EQ(accepted->status, 200);
    EXPECT_EQ(accepted->body, R"({"rc":0})");
    EXPECT_EQ(server.requestCount(), 1u);
}
