// The cloud-recognition client: records the voice stream and streams it to the recogniser. For now it
// keeps the result handler and the status listeners of a recognition and the file the device audio of the
// current recording is written to; the socket and its frames come with the recogniser itself.
#pragma once

#include "General/QZKit/SVListenerTable.h"
#include "platform/foundation/FileHandle.h"
#include "voice/SVSpeechManagerRecognitionStatusChangeProtocol.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class WebSocket;
}

class SVWebApiAsrService {
public:
    // Called for every partial and final result of the recognition it was given to.
    using AsrResultHandler = std::function<void(bool success, const std::string& text, bool isLast)>;

    virtual ~SVWebApiAsrService() = default;
    static SVWebApiAsrService& sharedInstance();

    virtual void startRecord();
    // Starts a recognition whose results go to block; isTransfer marks an audio-file transcription.
    virtual void beginAsrIsTransferAudio(bool isTransfer, AsrResultHandler block);
    // Asks for the final result of the running recognition.
    virtual void endAsr();
    // Drops the running recognition without a result.
    virtual void cancelAsr();

    // Listeners are held weakly and at most once.
    virtual void
    addStatusListener(const std::shared_ptr<SVSpeechManagerRecognitionStatusChangeProtocol>& listener);
    virtual void removeStatusListener(const SVSpeechManagerRecognitionStatusChangeProtocol* listener);

    // The recogniser's socket while one exists.
    virtual platform::WebSocket* webSocket() { return nullptr; }

    // The raw PCM file of the current recording, or none while nothing records.
    platform::FileHandle* fileHandle() const { return fileHandle_.get(); }
    void setFileHandle(std::unique_ptr<platform::FileHandle> handle) { fileHandle_ = std::move(handle); }

protected:
    SVListenerTable<SVSpeechManagerRecognitionStatusChangeProtocol>& statusListeners() { return listeners_; }
    const AsrResultHandler& resultHandler() const { return resultHandler_; }

private:
    std::unique_ptr<platform::FileHandle> fileHandle_;
    SVListenerTable<SVSpeechManagerRecognitionStatusChangeProtocol> listeners_;
    AsrResultHandler resultHandler_;
};
