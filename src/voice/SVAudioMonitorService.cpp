#include "voice/SVAudioMonitorService.h"

#include "platform/foundation/Context.h"

SVAudioMonitorService& SVAudioMonitorService::sharedInstance() {
    return platform::Context::current().shared<SVAudioMonitorService>();
}

// Without the recogniser no press code has anything to start yet.
void SVAudioMonitorService::hidCallbackType(std::int64_t) {}

void SVAudioMonitorService::cancelAsr() {
    hadStart_ = false;
    pressType_ = 0;
}
