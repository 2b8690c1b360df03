#include "voice/SVAudioMonitorService.h"

#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/TextNumber.h"
#include "settings/SVKeyPressManager.h"

namespace {

// The codes of the device's key presses: key 3 + (code − 51) div 4, press kind (code − 51) mod 4 + 1.
constexpr std::int64_t kFirstKeyCode = 51;
constexpr std::int64_t kLastKeyCode = 70;
constexpr std::int64_t kFirstKey = 3;
constexpr std::int64_t kPressKinds = 4;

// This product's function switch turns every key of the mouse off.
constexpr std::int64_t kSwitchedProduct = 260;

bool keysSwitchedOff() {
    auto& user = SVUserInfoData::sharedInstance();
    return platform::integerValue(user.productCode()) == kSwitchedProduct && !user.funcSwitch();
}

} // namespace

SVAudioMonitorService& SVAudioMonitorService::sharedInstance() {
    return platform::Context::current().shared<SVAudioMonitorService>();
}

// Without the recogniser the voice codes have nothing to start yet; key presses go to the key-action runner.
void SVAudioMonitorService::hidCallbackType(std::int64_t code) {
    if (keysSwitchedOff()) return;
    if (code < kFirstKeyCode || code > kLastKeyCode) return;
    const std::int64_t offset = code - kFirstKeyCode;
    SVKeyPressManager::sharedInstance().handlePressKeyEvent(offset % kPressKinds + 1,
                                                            kFirstKey + offset / kPressKinds);
}

void SVAudioMonitorService::cancelAsr() {
    hadStart_ = false;
    pressType_ = 0;
}
