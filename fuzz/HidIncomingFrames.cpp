// Feeds arbitrary reports to the receiver link's input-report entry, behind every kind of receiver: the
// first byte picks the receiver and the state it is in, the rest is the report. Nothing may read past a
// report, crash or hang; a report too short for its handler is dropped with a log line.
// The link keeps its state from one report to the next, as it does in the app; scripts/fuzz runs it with
// the flags that needs.
#include "SilentTransport.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"
#include "platform/hid/FakeHIDManager.h"
#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"

#include <cstdint>
#include <memory>
#include <span>

namespace {

struct Receiver {
    std::uint16_t vid, pid;
};
// One receiver of each chip family and of each special case of the frame code.
constexpr Receiver kReceivers[] = {
    {0x248A, 0x67AC}, {0x248A, 0x68AC}, {0x248A, 0x60AB}, {0x248A, 0x61AB},
    {0x248A, 0x62AB}, {0x248A, 0x64AB}, {0x3151, 0x10AB}, {0x3151, 0x11AB},
    {0x3151, 0x12AB}, {0x3151, 0x22AB}, {0x3151, 0x23AB}, {0x4A4A, 0x5453},
    {0x248A, 0x8373}, {0x25BA, 0x24AB}, {0x27BA, 0x26AB}, {0x13BA, 0x12AB},
};
// A fresh interface now and then, so the reports written to it do not pile up.
constexpr int kInputsPerInterface = 2000;

struct Bench {
    platform::TestContext context;
    // The pointer effects a key report starts open overlay windows, as they do in the app.
    ui::headless::UiDriver desktop;
    platform::FakeHIDManager& hid = context.setService<platform::HIDManager>(
        std::make_unique<platform::FakeHIDManager>(context.runLoop()));
    // The speech chip's last reply asks for a token.
    platform::HttpTransport& http =
        context.setService<platform::HttpTransport>(std::make_unique<SilentTransport>());
    std::shared_ptr<platform::FakeHIDInterface> plugged;
    std::size_t receiver = SIZE_MAX;
    int inputs = 0;

    Bench() { HIDDevice::sharedManager().startMonitor(); }

    void hold(std::size_t index) {
        if (index == receiver && ++inputs < kInputsPerInterface) return;
        if (plugged) hid.unplug(plugged);
        context.loop.runUntilIdle();
        const auto& r = kReceivers[index];
        plugged = hid.plug({0xFF91, 1, r.vid, r.pid, 0x300, "FUZZ", "fuzz/" + std::to_string(index)});
        context.loop.runUntilIdle();
        receiver = index;
        inputs = 0;
    }
};

Bench* bench;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const std::string&) {});
    bench = new Bench;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    bench->hold((selector & 0x0F) % std::size(kReceivers));
    auto& user = SVUserInfoData::sharedInstance();
    // The states the handlers branch on, from the selector's high bits.
    user.setIsSupportKeySetting(!(selector & 0x10));
    user.setMouseIsConnect(selector & 0x20);
    SVHidCommandManager::sharedInstance().setIsStartVoice(selector & 0x40);
    SVAudioMonitorService::sharedInstance().setHadStart(selector & 0x80);
    HIDDevice::sharedManager().usbhidDidRecvData(std::span<const std::uint8_t>(data + 1, size - 1));
    // What the frame set going: debounced requests, the writer's gaps, delayed questions.
    bench->context.loop.advance(0.6);
    return 0;
}
