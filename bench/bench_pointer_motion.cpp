// What pointer motion costs the app under a private Xvfb: an XTest helper on its own connection moves the
// pointer 1,000 times a second for 10 s with no button held, while the app's X11 event monitors hold the
// search button's four mouse monitors (1); the reference is the same app with no global monitor (0), and
// for comparison a monitor of plain moves besides them (2), which wants every move as raw motion was
// asked for before. Each run reports the main thread's CPU time ("cpu_ms") and how many X events woke it
// ("wakeups"); the goal is a CPU time within 1.1 times the reference's.
#include "CpuClock.h"
#include "platform/foundation/Log.h"
#include "platform/input/x11/X11EventMonitorPort.h"
#include "platform/x11/X11Connection.h"
#include "support/TestContext.h"
#include "support/XvfbServer.h"

#include <X11/extensions/XTest.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

using platform::eventMaskFor;
using platform::EventType;

constexpr int kMovesPerSecond = 1000;
constexpr int kSeconds = 10;

// Moves the pointer back and forth along a line at the given rate until the count is done.
void movePointer(std::atomic<bool>& done, platform::RunLoop& loop) {
    Display* display = XOpenDisplay(nullptr);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < kMovesPerSecond * kSeconds; ++i) {
        XTestFakeMotionEvent(display, 0, 100 + i % 200, 100, CurrentTime);
        XFlush(display);
        next += std::chrono::microseconds(1000000 / kMovesPerSecond);
        std::this_thread::sleep_until(next);
    }
    XCloseDisplay(display);
    done = true;
    loop.post([] {});
}

void PointerMotion(benchmark::State& state) {
    const auto monitors = state.range(0);
    platform::Log::setSink([](const std::string&) {});
    platform::XvfbServer server;
    if (!server.running()) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    platform::TestContext context;
    auto connection = platform::X11Connection::open(context.loop);
    std::size_t events = 0;
    connection->listen([&](const XEvent&) { ++events; });
    platform::X11EventMonitorPort port(*connection);
    if (monitors >= 1) {
        // The search button's monitors, as the shell installs them.
        for (platform::EventMask mask :
             {eventMaskFor(EventType::LeftMouseDragged), eventMaskFor(EventType::LeftMouseUp),
              eventMaskFor(EventType::LeftMouseDown),
              eventMaskFor(EventType::LeftMouseDown) | eventMaskFor(EventType::RightMouseDown)})
            port.addGlobalMonitor(mask, [](const platform::InputEvent& e) { benchmark::DoNotOptimize(e); });
    }
    if (monitors == 2)
        port.addGlobalMonitor(eventMaskFor(EventType::MouseMoved),
                              [](const platform::InputEvent& e) { benchmark::DoNotOptimize(e); });
    for (auto _ : state) {
        std::atomic<bool> done = false;
        events = 0;
        const double before = cpuSeconds();
        std::thread helper(movePointer, std::ref(done), std::ref(context.loop));
        context.loop.pumpUntil([&] { return done.load(); }, kSeconds * 3);
        helper.join();
        state.counters["cpu_ms"] = (cpuSeconds() - before) * 1e3;
        state.counters["wakeups"] = static_cast<double>(events);
    }
}

BENCHMARK(PointerMotion)
    ->ArgName("monitors")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
