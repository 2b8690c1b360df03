// Values parsed per second through the Bluetooth LE link's parser, for what a mouse sends while the voice
// key is held: 20-byte voice values between the voice start and end frames, with a key event among
// them, over a ready link to the simulated mouse (frames are acknowledged through the link).
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "platform/foundation/Log.h"
#include "support/BleDeviceSimulator.h"
#include "support/DeviceVoice.h"
#include "support/TestContext.h"

#include <benchmark/benchmark.h>

namespace {

using devicesim::Bytes;

void BM_VoiceRecording(benchmark::State& state) {
    const auto previous = platform::Log::setSink([](const std::string&) {});
    {
        platform::TestContext context;
        devicesim::BleDeviceSimulator simulator;
        auto& mouse = simulator.addMouse();
        SVBLEManager::sharedInstance().startScan();
        context.loop.runUntilIdle();
        SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
        std::size_t handed = 0;
        SVMouseCommandManager::sharedInstance().setSendVoiceDataBlock(
            [&](bool, const Bytes& bytes) { handed += bytes.size(); });
        const auto stream = devicesim::DeviceVoice::bluetooth(devicesim::DeviceVoice::speech(16000), 20);
        const auto frame = [&](std::uint8_t command) {
            return devicesim::BleFrames::frame(mouse.family(), command);
        };
        const Bytes start = frame(0x5A), end = frame(0x00), key = frame(0x37);
        auto& parser = SVBLEMouseCommandManager::sharedInstance();
        for (auto _ : state) {
            parser.eventTypeConvertDataToHexStr(start, {});
            for (std::size_t k = 0; k < stream.frames.size(); ++k) {
                parser.eventTypeConvertDataToHexStr(stream.frames[k], {});
                if (k == stream.frames.size() / 2) parser.eventTypeConvertDataToHexStr(key, {});
            }
            parser.eventTypeConvertDataToHexStr(end, {});
            // The acknowledgements' deliveries and the mouse's answers.
            context.loop.runUntilIdle();
        }
        benchmark::DoNotOptimize(handed);
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stream.frames.size() + 3));
    }
    platform::Log::setSink(previous);
}

BENCHMARK(BM_VoiceRecording);

} // namespace
