// From the recogniser's final reply to the paste: the LAST message handed to the client as the socket
// hands it over, through parsing, the notices, the controller's routing, the popup, the pasteboard and
// the Command+V key-down on the key poster. Beside it, a no-op handed the same message in the same run;
// "x_baseline" says how many times that the path takes. The loopback post is left out: it returns at
// once and its request runs on the HTTP worker.
#include "core/SVUserInfoData.h"
#include "platform/foundation/Log.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVWebApiAsrService.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

const std::string kLast =
    R"({"status":200,"data":{"type":"LAST","text":"The quick brown fox jumps over the lazy dog."}})";

class QuietController : public SVAudioMonitorService {
public:
    void sendLocalhostHttp(const std::string&) override {}
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[gnu::noinline]] void noOp(const std::string& message) {
    benchmark::DoNotOptimize(message.data());
}

double baselineSeconds() {
    constexpr int kRounds = 1000000;
    const double start = cpuSeconds();
    for (int round = 0; round < kRounds; ++round)
        noOp(kLast);
    return (cpuSeconds() - start) / kRounds;
}

void BM_FinalReplyToKeyDown(benchmark::State& state) {
    const auto previous = platform::Log::setSink([](const std::string&) {});
    {
        platform::TestContext context;
        ui::headless::UiDriver ui;
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
        auto& keys = context.setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());
        auto& controller = context.setShared<SVAudioMonitorService>(std::make_unique<QuietController>());
        auto& client = SVWebApiAsrService::sharedInstance();
        // The text is typed with synthetic keys, not by the mouse.
        SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
        double spent = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // One voice input held and released, waiting for its final reply; presses 2 s apart.
            context.loop.advance(2.0);
            controller.hidCallbackType(33);
            context.loop.advance(0);
            controller.hidCallbackType(34);
            context.loop.advance(0);
            keys.clear();
            state.ResumeTiming();
            const double start = cpuSeconds();
            client.didReceiveMessage(kLast);
            spent += cpuSeconds() - start;
            if (keys.posts().empty()) state.SkipWithError("no key was posted");
        }
        state.counters["x_baseline"] = spent / static_cast<double>(state.iterations()) / baselineSeconds();
        state.counters["cpu_us"] = spent / static_cast<double>(state.iterations()) * 1e6;
    }
    platform::Log::setSink(previous);
}

BENCHMARK(BM_FinalReplyToKeyDown)->Unit(benchmark::kMicrosecond);

} // namespace
