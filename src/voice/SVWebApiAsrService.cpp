#include "voice/SVWebApiAsrService.h"

#include "platform/foundation/Context.h"

SVWebApiAsrService& SVWebApiAsrService::sharedInstance() {
    return platform::Context::current().shared<SVWebApiAsrService>();
}

void SVWebApiAsrService::startRecord() {}

void SVWebApiAsrService::beginAsrIsTransferAudio(bool /*isTransfer*/, AsrResultHandler block) {
    resultHandler_ = std::move(block);
}

void SVWebApiAsrService::endAsr() {}

void SVWebApiAsrService::cancelAsr() {
    resultHandler_ = nullptr;
}

void SVWebApiAsrService::addStatusListener(
    const std::shared_ptr<SVSpeechManagerRecognitionStatusChangeProtocol>& listener) {
    listeners_.addObject(listener);
}

void SVWebApiAsrService::removeStatusListener(
    const SVSpeechManagerRecognitionStatusChangeProtocol* listener) {
    listeners_.removeObject(listener);
}
