#include "translate/SVTranslateManager.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

SVTranslateManager& SVTranslateManager::sharedInstance() {
    return platform::Context::current().shared<SVTranslateManager>();
}

void SVTranslateManager::snipTranslate() {
    platform::Log::write("screenshot translation asked for; screen snipping is not built yet");
}

void SVTranslateManager::hyperTranslate() {
    platform::Log::write("selection translation asked for; the translation window is not built yet");
}
