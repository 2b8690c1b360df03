#include "core/SVVoiceStreamFormat.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/TextNumber.h"

namespace {
constexpr std::uint32_t kNarrowBand = 8000;
constexpr std::uint32_t kWideBand = 16000;
} // namespace

// The rules apply in this order, a later one overwriting what an earlier one set.
SVVoiceStreamFormat SVVoiceStreamFormat::device() {
    SVUserInfoData& user = SVUserInfoData::sharedInstance();
    SVMouseInfoItem& mouse = user.mouseInfoItem();
    const std::int64_t chip = user.chipPlan();
    const std::uint32_t chosenRate = user.samplingRate() != 0 ? kWideBand : kNarrowBand;
    SVVoiceStreamFormat stream;
    if (user.bleConnect() || chip == 3 || chip == 4 || chip == 6) stream.rate = kNarrowBand;
    stream.format = "adpcm";
    if (mouse.deviceType() == 2 || mouse.deviceType() == 5) stream = {kWideBand, "pcm"};
    if (chip == 6 && platform::integerValue(mouse.firmwareVersion()) >= 11) stream.rate = chosenRate;
    if (chip == 4 || chip == 6) stream.format = "pcm";
    const HIDDevice& receiver = HIDDevice::sharedManager();
    if (receiver.currentVid() == 0x248A && receiver.currentPid() == 0x64AB)
        stream.rate = kWideBand;
    else if (chip == 7)
        stream = {chosenRate, "pcm"};
    return stream;
}

std::optional<std::string> SVVoiceStreamFormat::rateText() const {
    if (!rate) return std::nullopt;
    return *rate == kWideBand ? "16k" : "8k";
}
