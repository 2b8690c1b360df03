// Feeds arbitrary Bluetooth LE values to the two parsers the link's notifications reach: the mouse's
// frames and voice audio, and the second frame family's codec. The first byte picks the parser, the
// mouse family and the states the handlers branch on; the rest is the value. Nothing may read past a
// value, crash or hang; a frame too short for its handler is dropped with a log line.
// The parsers keep their state from one value to the next; scripts/fuzz runs it with the flags that needs.
#include "FuzzContext.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/ble/SVBLECommandManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "platform/ui/headless/UiDriver.h"
#include "voice/SVAudioMonitorService.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzContext();
    // The pointer effects a key frame starts open overlay windows, as they do in the app.
    static ui::headless::UiDriver desktop;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    const std::span<const std::uint8_t> value(data + 1, size - 1);
    if (selector & 0x01) {
        SVBLECommandManager::sharedInstance().eventTypeConvertDataToHexStr(
            value, [](std::int64_t, const std::string&, std::int64_t) {});
    } else {
        auto& user = SVUserInfoData::sharedInstance();
        user.mouseInfoItem().setDeviceType(selector & 0x02 ? 5 : 0);
        user.setIsSupportKeySetting(selector & 0x04);
        SVAudioMonitorService::sharedInstance().setHadStart(selector & 0x08);
        auto& parser = SVBLEMouseCommandManager::sharedInstance();
        if (selector & 0x10) parser.setIsStartVoice(true);
        parser.eventTypeConvertDataToHexStr(value, {});
    }
    // What the value set going: the handshake's questions, the throttled scan.
    fuzzContext().loop.advance(0.2);
    return 0;
}
