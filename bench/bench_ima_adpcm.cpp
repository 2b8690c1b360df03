// Decode throughput of our IMA ADPCM decoder on a minute of 16 kHz speech, side by side with sox decoding
// the same file, and the real-time factor of a 16 kHz voice stream. sox rebuilds the difference by
// multiplication and starts from its own state, so only the speed is compared, not the samples.
#include "device/audio/ImaAdpcm.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kSampleRate = 16000;

std::vector<std::uint8_t> speechFile() {
    std::ifstream in(SORVANE_BENCH_SPEECH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One run of sox decoding `input` to nothing, in seconds of wall time.
double soxSeconds(const char* input) {
    const char* argv[] = {"sox", "-t",  "ima", "-r",  "16000",     "-c",
                          "1",   input, "-t",  "s16", "/dev/null", nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sox", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ImaAdpcmDecodeAgainstSox(benchmark::State& state) {
    const auto codes = speechFile();
    if (codes.empty()) {
        state.SkipWithError("no speech file; build the bench_speech target");
        return;
    }
    std::vector<std::int16_t> samples(codes.size() * 2);
    double ours = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AdpcmState stream;
        benchmark::DoNotOptimize(adpcmDecode(stream, codes, samples));
        benchmark::ClobberMemory();
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ours /= static_cast<double>(state.iterations());
    // sox runs as a process: its start-up, timed on an empty input, is taken off; best of five runs each.
    const auto best = [](const char* input) {
        double fastest = 0;
        for (int run = 0; run < 5; ++run) {
            const double seconds = soxSeconds(input);
            if (seconds > 0 && (fastest == 0 || seconds < fastest)) fastest = seconds;
        }
        return fastest;
    };
    const double startup = best("/dev/null");
    const double sox = best(SORVANE_BENCH_SPEECH) - startup;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * codes.size()));
    state.counters["audio_s"] = static_cast<double>(samples.size()) / kSampleRate;
    state.counters["realtime_x"] = static_cast<double>(samples.size()) / kSampleRate / ours;
    state.counters["sox_ms"] = sox * 1000;
    state.counters["sox_startup_ms"] = startup * 1000;
    state.counters["ours_ms"] = ours * 1000;
    state.counters["vs_sox_x"] = sox > 0 ? sox / ours : 0;
}
BENCHMARK(BM_ImaAdpcmDecodeAgainstSox)->Unit(benchmark::kMillisecond);

// The chip-plan-7 path: 57-byte blocks, high nibble first, state set from each packet.
void BM_ImaHighNibbleFirstBlocks(benchmark::State& state) {
    const auto codes = speechFile();
    std::vector<std::int16_t> samples(114);
    for (auto _ : state) {
        for (std::size_t at = 0; at + 57 <= codes.size(); at += 57) {
            imaSetDecoderState(0, 0);
            benchmark::DoNotOptimize(imaDecodeHighNibbleFirst(samples, std::span(codes).subspan(at, 57)));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * codes.size()));
}
BENCHMARK(BM_ImaHighNibbleFirstBlocks)->Unit(benchmark::kMillisecond);

} // namespace
