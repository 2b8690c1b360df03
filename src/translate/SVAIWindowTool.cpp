#include "translate/SVAIWindowTool.h"

#include "platform/foundation/Context.h"

SVAIWindowTool& SVAIWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVAIWindowTool>();
}
