// A whole device voice session through the recogniser client: the pointer receiver's ADPCM packets
// decoded by the link, batched, framed as JSON with base64 audio, sent by the Beast client and received
// by a local server, for 60 s of audio beside 10 s in the same run. Reported: the process's CPU time per
// second of audio ("cpu_ms_per_audio_s", the Beast worker and the local server's thread included), the
// main thread's share of it, and how much the peak resident size grew during the session
// ("rss_growth_kb"), beside the bytes the local server kept of the frames ("server_kept_kb").
#include "CpuClock.h"
#include "core/SVUserInfoData.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"
#include "platform/websocket/WebSocket.h"
#include "platform/websocket/beast/BeastWebSocketConnector.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"
#include "support/DeviceVoice.h"
#include "support/LocalWebSocketServer.h"
#include "support/TestContext.h"
#include "voice/SVWebApiAsrService.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr std::size_t kSampleRate = 16000;

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_DeviceSession(benchmark::State& state) {
    const auto seconds = static_cast<std::size_t>(state.range(0));
    const auto previous = platform::Log::setSink([](const std::string&) {});
    const devicesim::VoiceStream stream =
        devicesim::DeviceVoice::fourD(devicesim::DeviceVoice::speech(seconds * kSampleRate));
    double cpu = 0, mainCpu = 0, recorded = 0;
    long growth = 0;
    for (auto _ : state) {
        platform::TestContext context;
        test::LocalWebSocketServer server;
        context.setService<platform::WebSocketConnector>(
            std::make_unique<platform::BeastWebSocketConnector>(context.loop));
        context.config().set("SVSpeechServiceURL", server.url());
        devicesim::DeviceSimulator simulator;
        HIDDevice::sharedManager().startMonitor();
        simulator.plugReceiver({0x3151, 0x22AB, 0x100, "BENCH", {{0xFF91, 1}}});
        context.loop.advance(1.1);
        SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
        server.onEnd({test::WebSocketReply::text(R"({"status":200,"data":{"type":"LAST","text":"done"}})")});
        bool finished = false;
        auto& client = SVWebApiAsrService::sharedInstance();
        client.beginAsrIsTransferAudio(false,
                                       [&](bool, const std::string&, bool isLast) { finished = isLast; });
        context.loop.advance(0);
        context.loop.pumpUntil([&] { return client.webSocket() && client.webSocket()->isOpen(); }, 10);
        auto& link = HIDDevice::sharedManager();

        const long rssBefore = peakRssKb();
        const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        link.usbhidDidRecvData(devicesim::DeviceFrames::fourD(0x5A, 0));
        // A second of packets at a time, as the receiver delivers them over that second.
        const std::size_t perSecond = stream.frames.size() / seconds;
        for (std::size_t k = 0; k < stream.frames.size(); ++k) {
            link.usbhidDidRecvData(stream.frames[k]);
            if ((k + 1) % perSecond == 0) context.loop.advance(0);
        }
        link.usbhidDidRecvData(devicesim::DeviceFrames::fourD(0x00, 0));
        if (!context.loop.pumpUntil([&] { return finished; }, 60)) state.SkipWithError("no final reply");
        cpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
        mainCpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart;
        growth += peakRssKb() - rssBefore;
        for (const auto& frame : server.frames())
            recorded += static_cast<double>(frame.data.size());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_audio_s"] = cpu / iterations / static_cast<double>(seconds) * 1e3;
    state.counters["main_cpu_ms_per_audio_s"] = mainCpu / iterations / static_cast<double>(seconds) * 1e3;
    state.counters["rss_growth_kb"] = static_cast<double>(growth) / iterations;
    // The local server keeps every frame it received: that much of the growth is the peer's, not ours.
    state.counters["server_kept_kb"] = recorded / iterations / 1024;
    platform::Log::setSink(previous);
}

// The 10 s session first, so the peak it leaves is the one the 60 s session has to grow beyond.
BENCHMARK(BM_DeviceSession)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
