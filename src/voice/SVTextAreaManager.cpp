#include "voice/SVTextAreaManager.h"

#include "platform/foundation/Context.h"

SVTextAreaManager& SVTextAreaManager::sharedInstance() {
    return platform::Context::current().shared<SVTextAreaManager>();
}

void SVTextAreaManager::showTextToCurrentTextArea(const std::string& /*text*/) {}
