// From the recogniser's final reply to the paste: the LAST message handed to the client as the socket
// hands it over, through parsing, the notices, the controller's routing, the popup, the pasteboard and
// the Command+V key-down on the key poster. Beside it, a no-op handed the same message in the same run;
// "x_baseline" says how many times that the path takes. A second benchmark runs the same path on the Qt
// backend under a private Xvfb, with the Qt clipboard and XTest. The loopback post is left out: it
// returns at once and its request runs on the HTTP worker.
#include "core/SVUserInfoData.h"
#include "platform/foundation/Log.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/ui/headless/UiDriver.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtRunLoop.h"
#include "support/TestContext.h"
#include "support/XvfbServer.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVWebApiAsrService.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>

// Last: Xlib's macros take names that Qt and the toolkit use.
#include "CpuClock.h"
#include "platform/input/x11/X11KeyPoster.h"

namespace {

const std::string kLast =
    R"({"status":200,"data":{"type":"LAST","text":"The quick brown fox jumps over the lazy dog."}})";

class QuietController : public SVAudioMonitorService {
public:
    void sendLocalhostHttp(const std::string&) override {}
};

// Counts the key-downs on their way to the poster that types them.
class CountingKeyPoster : public platform::KeyPoster {
public:
    explicit CountingKeyPoster(std::unique_ptr<platform::KeyPoster> inner) : inner_(std::move(inner)) {}
    void post(std::uint16_t key, bool down, std::uint64_t flags) override {
        inner_->post(key, down, flags);
        downs += down;
    }
    int downs = 0;

private:
    std::unique_ptr<platform::KeyPoster> inner_;
};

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

// One voice input held and released per iteration, waiting for its final reply, which is what is timed.
// `settle` lets the loop run and its clock pass the gap the controller keeps between presses.
void finalReplyToKeyDown(benchmark::State& state, CountingKeyPoster& keys,
                         const std::function<void(double seconds)>& settle) {
    auto& controller =
        platform::Context::current().setShared<SVAudioMonitorService>(std::make_unique<QuietController>());
    auto& client = SVWebApiAsrService::sharedInstance();
    // The text is typed with synthetic keys, not by the mouse.
    SVUserInfoData::sharedInstance().setCompatibleModeSwitch(false);
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settle(SVAudioMonitorService::kPressGap + 0.1);
        controller.hidCallbackType(33);
        settle(0);
        controller.hidCallbackType(34);
        settle(0);
        const int before = keys.downs;
        state.ResumeTiming();
        const double start = cpuSeconds();
        client.didReceiveMessage(kLast);
        spent += cpuSeconds() - start;
        if (keys.downs == before) state.SkipWithError("no key was posted");
    }
    state.counters["x_baseline"] = spent / static_cast<double>(state.iterations()) / baselineSeconds();
    state.counters["cpu_us"] = spent / static_cast<double>(state.iterations()) * 1e6;
}

void BM_FinalReplyToKeyDown(benchmark::State& state) {
    const auto previous = platform::Log::setSink([](const std::string&) {});
    {
        platform::TestContext context;
        ui::headless::UiDriver ui;
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
        auto& keys = context.setService<platform::KeyPoster>(
            std::make_unique<CountingKeyPoster>(std::make_unique<platform::FakeKeyPoster>()));
        finalReplyToKeyDown(state, keys, [&](double seconds) { context.loop.advance(seconds); });
    }
    platform::Log::setSink(previous);
}

void BM_FinalReplyToKeyDownQtClipboardAndXTest(benchmark::State& state) {
    if (platform::XvfbServer::program().empty()) return state.SkipWithError("no Xvfb program");
    const auto previous = platform::Log::setSink([](const std::string&) {});
    {
        platform::XvfbServer server;
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        platform::TestContext context;
        auto& loop = context.setService<platform::RunLoop>(std::make_unique<ui::qt::QtRunLoop>());
        ui::qt::QtBackend::install(context);
        auto x11 = platform::X11Connection::open(loop);
        if (!server.running() || !x11) return state.SkipWithError("no X display");
        auto& keys = context.setService<platform::KeyPoster>(
            std::make_unique<CountingKeyPoster>(std::make_unique<platform::X11KeyPoster>(*x11)));
        // The Qt loop runs for real: the press gap passes in real time.
        finalReplyToKeyDown(state, keys, [&](double seconds) {
            const double until = loop.now() + seconds;
            do
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            while (loop.now() < until);
        });
        context.dropShared();
    }
    platform::Log::setSink(previous);
}

BENCHMARK(BM_FinalReplyToKeyDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinalReplyToKeyDownQtClipboardAndXTest)->Iterations(12)->Unit(benchmark::kMicrosecond);

} // namespace
