// Frames dispatched per second through the receiver link's input entry, for the mix a mouse sends while
// it is used: voice packets most of the time, key events, status frames and now and then its
// device information. One benchmark per frame family; the run loop advances 60 ms per mix so the
// writer's gaps and the debounced questions run as they would. Each run also times the same frames
// through a bare prefix switch calling empty handlers, the least any dispatch costs, and reports how
// many times that the link takes ("x_baseline").
#include "CpuClock.h"
#include "core/SVUserInfoData.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Log.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"
#include "support/TestContext.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using devicesim::Bytes;
using devicesim::DeviceFrames;
using devicesim::FrameFamily;

struct Mix {
    std::uint16_t vid, pid;
    std::vector<Bytes> frames;
};

std::vector<Bytes> repeated(const Bytes& frame, int times) {
    return std::vector<Bytes>(static_cast<std::size_t>(times), frame);
}

Mix telinkMix() {
    Mix mix{0x248A, 0x60AB, repeated(devicesim::Bytes(33, 0x1B), 12)};
    mix.frames.push_back(DeviceFrames::telinkStatus(6, true));
    mix.frames.push_back(DeviceFrames::telink(6, 0x33));
    mix.frames.push_back(DeviceFrames::telink(6, 0x62));
    mix.frames.push_back(DeviceFrames::deviceInfo(FrameFamily::plan6, devicesim::SimulatedMouse{}));
    return mix;
}

Mix fourDMix() {
    Bytes voice(64, 0x33);
    voice[0] = 0x0D, voice[1] = 0x5A, voice[2] = 0x3F, voice[3] = 0x02;
    Mix mix{0x3151, 0x22AB, repeated(voice, 12)};
    mix.frames.push_back(DeviceFrames::fourD(0x69, 0));
    mix.frames.push_back(DeviceFrames::fourD(0x33, 0));
    mix.frames.push_back(DeviceFrames::fourD(0x5A, 0));
    mix.frames.push_back(DeviceFrames::deviceInfo(FrameFamily::fourD, devicesim::SimulatedMouse{}));
    return mix;
}

// The handlers of the baseline: they do nothing, but the compiler must not see that.
[[gnu::noinline]] void emptyHandler(const Bytes& frame) {
    benchmark::DoNotOptimize(frame.data());
}

// The baseline dispatch: a switch on the leading bytes, as bare as a dispatch can be.
void bareSwitch(const Bytes& frame) {
    if (frame.empty()) return;
    switch (frame[0]) {
    case 0x1B:
    case 0x4D:
    case 0xA5:
    case 0xA6:
        return emptyHandler(frame);
    case 0x0C:
    case 0x0D:
        if (frame.size() > 1) return emptyHandler(frame);
        return;
    default:
        return;
    }
}

// The thread's processor time: on a shared machine, wall time would count the other programs too.
// Seconds per frame of the baseline over the mix.
double baselineSecondsPerFrame(const Mix& mix) {
    constexpr int kRounds = 200000;
    const double start = cpuSeconds();
    for (int round = 0; round < kRounds; ++round)
        for (const auto& frame : mix.frames)
            bareSwitch(frame);
    return (cpuSeconds() - start) / (static_cast<double>(kRounds) * static_cast<double>(mix.frames.size()));
}

void dispatch(benchmark::State& state, const Mix& mix) {
    const auto previous = platform::Log::setSink([](const std::string&) {});
    {
        platform::TestContext context;
        devicesim::DeviceSimulator simulator;
        auto& link = HIDDevice::sharedManager();
        link.startMonitor();
        simulator.plugReceiver({mix.vid, mix.pid, 0x100, "BENCH", {{0xFF91, 1}}});
        context.loop.advance(1.1);
        SVUserInfoData::sharedInstance().setMouseIsConnect(true);
        const double start = cpuSeconds();
        for (auto _ : state) {
            for (const auto& frame : mix.frames)
                link.usbhidDidRecvData(frame);
            context.loop.advance(0.06);
        }
        const double spent = cpuSeconds() - start;
        const auto frames = state.iterations() * static_cast<std::int64_t>(mix.frames.size());
        state.SetItemsProcessed(frames);
        state.counters["x_baseline"] = spent / static_cast<double>(frames) / baselineSecondsPerFrame(mix);
    }
    platform::Log::setSink(previous);
}

void BM_ChipPlan6Mix(benchmark::State& state) {
    dispatch(state, telinkMix());
}
void BM_FourDMix(benchmark::State& state) {
    dispatch(state, fourDMix());
}

BENCHMARK(BM_ChipPlan6Mix);
BENCHMARK(BM_FourDMix);

} // namespace
