// The recogniser client's replies: the cloud service's JSON messages and the vendor engine's results,
// turned into running and final text for the listeners and the starter's result block.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/TextNumber.h"
#include "voice/SVSemanticManager.h"
#include "voice/SVWebApiAsrService.h"

namespace {

constexpr std::int64_t kResultStatus = 200;
constexpr int kFinalSdkStatus = 2;

using Protocol = SVSpeechManagerRecognitionStatusChangeProtocol;

// A reply is ignored (with one line saying why) unless its members have the types the service sends. Only
// the reason goes to the log: a reply carries the user's words.
void ignore(const char* reason) {
    SVToolManager::writeLog(std::string("resultDictionary: reply ignored, ") + reason);
}

bool isResultStatus(const nlohmann::ordered_json& status) {
    if (status.is_number()) return status == kResultStatus;
    // The service sometimes sends its status as text; it reads the way an integer value is read.
    return status.is_string() && platform::integerValue(status.get<std::string>()) == kResultStatus;
}

// The text joined to the sentences before it, each on its own line.
std::string joined(const std::string& sentences, const std::string& text) {
    if (text.empty()) return sentences;
    if (sentences.empty()) return text;
    return sentences + "\n" + text;
}

} // namespace

void SVWebApiAsrService::didReceiveMessage(const std::string& text) {
    if (isCancel_ || manualEnd_) return;
    const auto reply = NSStringQZ::dictionaryWithJsonString(text);
    if (!reply) {
        SVToolManager::writeLog("---webSocket:didReceiveMessage: " + std::to_string(text.size()) +
                                " bytes that are not JSON---");
        return;
    }
    resultDictionary(*reply);
}

void SVWebApiAsrService::resultDictionary(const nlohmann::ordered_json& reply) {
    if (!reply.is_object()) return ignore("not an object");
    const auto status = reply.find("status");
    if (status == reply.end() || !isResultStatus(*status)) return;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return ignore("its data is not an object");
    const auto textMember = data->find("text");
    if (textMember != data->end() && !textMember->is_string()) return ignore("its text is not a string");
    const auto typeMember = data->find("type");
    if (typeMember != data->end() && !typeMember->is_string()) return ignore("its type is not a string");
    const std::string t = textMember != data->end() ? textMember->get<std::string>() : "";
    const std::string type = typeMember != data->end() ? typeMember->get<std::string>() : "";

    if (type == "MID") {
        const std::string shown = joined(resultText_, t);
        notifyText(shown);
        notifyStatus(shown, t, 0);
        if (audioResultBlock_) audioResultBlock_(true, shown, false);
    } else if (type == "FIN") {
        resultText_ = joined(resultText_, t);
        status_ = 1;
        notifyText(resultText_);
        notifyStatus(resultText_, t, 1);
        if (audioResultBlock_) audioResultBlock_(true, resultText_, false);
    } else if (type == "LAST") {
        RMWebSocketClose();
        const std::string finalText = joined(resultText_, t);
        if (SVUserInfoData::sharedInstance().semanticSwitch()) {
            const auto dm = data->find("dm");
            SVSemanticManager::sharedInstance().analysisData(dm != data->end() ? *dm
                                                                               : nlohmann::ordered_json());
        }
        notifyStatus(finalText, t, 2);
        notifyEnd(finalText, !isCancel_);
        isCancel_ = false;
        resultText_.clear();
        if (audioResultBlock_) audioResultBlock_(true, finalText, true);
    } else {
        notifyText(resultText_);
        notifyStatus(resultText_, "", 0);
        if (audioResultBlock_) audioResultBlock_(true, resultText_, false);
    }
}

void SVWebApiAsrService::deliverSdkResult(int status, const std::string& text) {
    if (status != kFinalSdkStatus) {
        notifyText(text);
        notifyStatus(text, text, 0);
        if (audioResultBlock_) audioResultBlock_(true, text, false);
        return;
    }
    if (resultText_.empty()) resultText_ = text;
    notifyStatus(resultText_, text, 2);
    notifyEnd(resultText_, !isCancel_);
    isCancel_ = false;
    resultText_.clear();
    if (audioResultBlock_) audioResultBlock_(true, text, true);
}

void SVWebApiAsrService::notifyText(const std::string& shown) {
    listeners_.makeObjectsPerformSelectorWithObjects(
        static_cast<void (Protocol::*)(const std::string&)>(
            &Protocol::speechManagerRecognitionStatusChangeRecognizingAsr),
        shown);
}

void SVWebApiAsrService::notifyStatus(const std::string& text, const std::string& newest,
                                      std::int64_t status) {
    listeners_.makeObjectsPerformSelectorWithObjects(
        static_cast<void (Protocol::*)(const std::string&, const std::string&, std::int64_t)>(
            &Protocol::speechManagerRecognitionStatusChangeRecognizingAsr),
        text, newest, status);
}

void SVWebApiAsrService::notifyEnd(const std::string& text, bool success) {
    listeners_.makeObjectsPerformSelectorWithObjects(&Protocol::speechManagerRecognitionStatusChangeEndAsr,
                                                     text, success);
}

void SVWebApiAsrService::reportProgress(double progress) {
    listeners_.makeObjectsPerformSelectorWithObjects(
        &Protocol::speechManagerRecognitionUpdateTransferProgress, progress, currentTransferAudioModel_);
}
