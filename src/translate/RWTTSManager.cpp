#include "translate/RWTTSManager.h"

#include "platform/foundation/Context.h"

RWTTSManager& RWTTSManager::sharedInstance() {
    return platform::Context::current().shared<RWTTSManager>();
}

RWTTSManager::~RWTTSManager() = default;

bool RWTTSManager::pauseSpeak(int /*boundary*/) {
    return false;
}
