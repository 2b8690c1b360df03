#include "voice/SVWebApiAsrService.h"

#include "platform/foundation/Context.h"

SVWebApiAsrService& SVWebApiAsrService::sharedInstance() {
    return platform::Context::current().shared<SVWebApiAsrService>();
}

void SVWebApiAsrService::startRecord() {}
