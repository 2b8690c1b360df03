#include "translate/SVSnip.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

SVSnip& SVSnip::sharedInstance() {
    return platform::Context::current().shared<SVSnip>();
}

void SVSnip::startSnip() {
    platform::Log::write("screen snipping asked for; it is not built yet");
}
