// A test context whose HTTP client talks to a local server: every configured address points at it, the
// real libcurl transport is installed, and each call's outcome is captured with where it ran.
#pragma once

#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/FixedReachability.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

struct CapturedOutcome {
    int calls = 0;
    bool success = false;
    SVHttpResult result;
    bool onMain = false;
};

class HttpClientFixture : public ::testing::Test {
protected:
    HttpClientFixture() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        auto& config = context.config();
        config.set("SVServerBaseURL", server.baseUrl() + "/api");
        for (const char* key : {"SVIFlytekTokenServiceURL", "SViFlytekWebApiURL"})
            config.set(key, server.baseUrl());
    }

    SVHttpCallback capture(CapturedOutcome& outcome) {
        return [this, &outcome](bool success, const SVHttpResult& result) {
            ++outcome.calls;
            outcome.success = success;
            outcome.result = result;
            outcome.onMain = context.loop.isMainThread();
        };
    }

    // Waits in real time, virtual time standing still, for the first callback.
    void await(const CapturedOutcome& outcome) {
        EXPECT_TRUE(context.loop.pumpUntil([&] { return outcome.calls > 0; }, 10));
    }

    void goOffline() {
        static_cast<platform::FixedReachability&>(context.service<platform::Reachability>())
            .setReachable(false);
    }

    CapturedOutcome request(std::shared_ptr<SVNetSceneInterface> scene) {
        CapturedOutcome outcome;
        SVHttpRequestManager::sharedInstance().httpRequestWithScene(std::move(scene), capture(outcome));
        await(outcome);
        return outcome;
    }

    // The server outlives the context, so the transport closes its kept-alive connections first and the
    // server does not wait for them to time out.
    test::LocalHttpServer server;
    platform::TestContext context;
};
