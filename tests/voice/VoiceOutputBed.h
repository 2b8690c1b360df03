// The voice-key bed with real HTTP peers: the loopback companion service and the back-end server played by
// one local server, reached over the real libcurl transport, and the HTTP client's replies counted.
#pragma once

#include "voice/CommandStoreFixture.h"
#include "voice/VoiceKeyTestBed.h"

namespace voicetest {

struct VoiceOutputBed {
    static constexpr double kWait = 10;

    VoiceOutputBed() {
        auto& context = bed.context;
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        context.config().set("SVLocalhostServiceURL", server.baseUrl() + "/api");
        client = &context.setShared<SVHttpRequestManager>(std::make_unique<CountingHttpClient>());
        bed.controller.postsToLoopback = true;
    }
    template <class Predicate> bool await(Predicate predicate) {
        return bed.context.loop.pumpUntil(predicate, kWait);
    }

    // The server outlives the context, so the transport closes its connections first.
    test::LocalHttpServer server;
    VoiceKeyBed bed;
    CountingHttpClient* client = nullptr;
};

} // namespace voicetest
