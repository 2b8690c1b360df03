#include "voice/AppAudioTool.h"

#include "platform/foundation/Context.h"

AppAudioTool& AppAudioTool::sharedManager() {
    return platform::Context::current().shared<AppAudioTool>();
}
