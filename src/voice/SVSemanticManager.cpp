#include "voice/SVSemanticManager.h"

#include "platform/foundation/Context.h"

SVSemanticManager& SVSemanticManager::sharedInstance() {
    return platform::Context::current().shared<SVSemanticManager>();
}
