// The recogniser client's up frames: one JSON text message per audio chunk, labelled with what the chunk
// holds and whether it starts or ends the stream.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/SVVoiceStreamFormat.h"
#include "device/SVMouseCommandManager.h"
#include "platform/websocket/WebSocket.h"
#include "voice/SVHotWordViewModel.h"
#include "voice/SVWebApiAsrService.h"

#include <algorithm>
#include <cctype>

namespace {

// The upload state of the frame stream.
enum UploadStatus : std::int64_t { kBeforeFirst = 0, kStreaming = 1, kLast = 2 };

} // namespace

std::string SVWebApiAsrService::getDeviceMacAddress() {
    std::string address = NSStringQZ::sv_getMacAddress().value_or("");
    std::transform(address.begin(), address.end(), address.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return address;
}

void SVWebApiAsrService::sendArrayData() {
    if (recordOnly_) return;
    if (lastData_.empty()) {
        if (isTransferAudio_) {
            status_ = kLast;
            sendDataToService({});
            reportProgress(1.0);
        }
        timer_.invalidate();
        return;
    }
    const Chunk chunk = std::move(lastData_.front());
    lastData_.pop_front();
    // A chunk taken while the socket is not open is lost, as the stream cannot be resumed.
    sendDataToService(chunk);
    if (isTransferAudio_ && allTransferArrCount_ > 0)
        reportProgress(1.0 -
                       static_cast<double>(lastData_.size()) / static_cast<double>(allTransferArrCount_));
}

void SVWebApiAsrService::sendDataToService(const Chunk& chunk) {
    if (!webSocket_ || !webSocket_->isOpen()) return;
    webSocket_->send(upFrame(chunk));
}

std::string SVWebApiAsrService::upFrame(const Chunk& chunk) {
    // Microphone audio ends with the capture's last chunk: a receiver that was told to open its microphone
    // may report its stream running for good, and the recognition would never end.
    const bool sourceEnded =
        fromMicrophone_ ? !microphoneRecording_ : !SVMouseCommandManager::sharedInstance().isStartVoice();
    if (sourceEnded && !isTransferAudio_) status_ = kLast;
    const bool start = status_ == kBeforeFirst;
    const bool end = status_ == kLast;
    if (start) status_ = kStreaming;

    auto& user = SVUserInfoData::sharedInstance();
    // The rules name what the device streams; the microphone and audio files give 16 kHz PCM.
    const SVVoiceStreamFormat stream = fromMicrophone_ || isTransferAudio_ ? SVVoiceStreamFormat::microphone()
                                                                           : SVVoiceStreamFormat::device();
    nlohmann::ordered_json frame;
    frame["apiKey"] = user.appKey();
    frame["language"] = SVLanguageManager::sharedInstance().readAudioLanguageCode();
    frame["clientId"] = clientId_;
    frame["content"] = NSStringQZ::sv_base64EncodeString(
        std::string_view(reinterpret_cast<const char*>(chunk.data()), chunk.size()));
    frame["deviceNo"] = deviceNo_;
    frame["serialNo"] = user.mouseInfoItem().sn();
    frame["ptt"] = user.punctuationSwitch() ? "1" : "0";
    frame["phrases"] = SVHotWordViewModel::sharedInstance().getLocalHotWordListString();
    if (const auto rate = stream.rateText()) frame["rate"] = *rate;
    if (user.semanticSwitch()) frame["nlu"] = "1";
    frame["format"] = stream.format;
    frame["start"] = start;
    frame["end"] = end;
    return NSStringQZ::convertToJsonData(frame);
}
