#include "pointer/SVLaserPenManager.h"

#include "platform/foundation/Context.h"

SVLaserPenManager& SVLaserPenManager::sharedInstance() {
    return platform::Context::current().shared<SVLaserPenManager>();
}

// No effect can be on screen yet, so there is nothing to end or show.
void SVLaserPenManager::changeLaserPenStatus(bool) {}
void SVLaserPenManager::showLaserPenEffect() {}
void SVLaserPenManager::dismissEffect() {
    hasShowEffecf_ = false;
}
void SVLaserPenManager::clearDraw() {}
