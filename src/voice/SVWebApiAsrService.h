// The cloud speech recogniser client: runs one recognition at a time, over a web socket to the back-end's
// speech service (one JSON frame per audio chunk up, JSON replies down) or through the speech vendor's
// engine; starts the audio source, keeps the input's recording in "Test.pcm" and "Test.wav", turns
// replies into running and final text for its listeners and its starter, and feeds audio files for
// transcription. All its state lives on the main thread: its operations may be called from any thread and
// run there in call order.
#pragma once

#include "General/QZKit/SVListenerTable.h"
#include "platform/foundation/FileHandle.h"
#include "platform/runloop/Timer.h"
#include "voice/SVSpeechManagerRecognitionStatusChangeProtocol.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {
class WebSocket;
}
class SVTransferAudioModel;

class SVWebApiAsrService : public std::enable_shared_from_this<SVWebApiAsrService> {
public:
    // Called for every partial and final result of the recognition it was given to.
    using AsrResultHandler = std::function<void(bool success, const std::string& text, bool isLast)>;
    using Chunk = std::vector<std::uint8_t>;

    // 40 ms of 16 kHz 16-bit mono audio: one frame's worth of a transcribed file.
    static constexpr std::size_t kChunkBytes = 1280;
    static constexpr double kTransferInterval = 0.04;
    // Replies later than this after the end are ignored; the recording is deleted this long after it ends.
    static constexpr double kCloseOutSeconds = 2.0;

    SVWebApiAsrService();
    virtual ~SVWebApiAsrService();
    static SVWebApiAsrService& sharedInstance();

    // Starts a recognition whose results go to block; isTransfer marks an audio-file transcription.
    virtual void beginAsrIsTransferAudio(bool isTransfer, AsrResultHandler block);
    // Asks for the final result of the running recognition.
    virtual void endAsr();
    // Drops the running recognition without a result.
    virtual void cancelAsr();
    // Reads the file now and queues its chunks behind every begin asked for before.
    virtual void transferAudioWithFilePath(const std::string& path,
                                           std::shared_ptr<SVTransferAudioModel> job);

    // Listeners are held weakly and at most once. Main thread.
    virtual void
    addStatusListener(const std::shared_ptr<SVSpeechManagerRecognitionStatusChangeProtocol>& listener);
    virtual void removeStatusListener(const SVSpeechManagerRecognitionStatusChangeProtocol* listener);

    // The recogniser's socket while one exists.
    virtual platform::WebSocket* webSocket() { return webSocket_.get(); }

    // The raw PCM file of the current recording, or none while nothing records.
    platform::FileHandle* fileHandle() const { return fileHandle_.get(); }
    void setFileHandle(std::unique_ptr<platform::FileHandle> handle) { fileHandle_ = std::move(handle); }

    // One reply of the recogniser, read into running and final text. Main thread.
    void resultDictionary(const nlohmann::ordered_json& reply);
    // A text message of the current socket: JSON holding a reply.
    void didReceiveMessage(const std::string& text);

    // --- main thread; what the operations above run ---
    void startRecord();
    void requestWebSocket();
    void sendArrayData();
    void sendDataToService(const Chunk& chunk);
    void RMWebSocketClose();

    bool isEnd() const { return isEnd_; }
    bool isCancel() const { return isCancel_; }
    bool manualEnd() const { return manualEnd_; }
    bool isTransferAudio() const { return isTransferAudio_; }
    std::int64_t status() const { return status_; }
    const std::string& resultText() const { return resultText_; }
    const std::string& clientId() const { return clientId_; }

    // "ws://" + the API host + "/ws" (a deployment setting), with the region query of this start.
    static std::string speechServiceUrl();
    // The computer's hardware address in lower-case hex pairs joined by ":"; empty without one.
    static std::string getDeviceMacAddress();
    // Whole seconds since 1970.
    static std::int64_t getNowTime();

protected:
    SVListenerTable<SVSpeechManagerRecognitionStatusChangeProtocol>& statusListeners() { return listeners_; }

private:
    void begin(bool isTransfer, AsrResultHandler block);
    void end();
    void cancel();
    void queueTransfer(std::deque<Chunk> chunks, std::shared_ptr<SVTransferAudioModel> job);
    // Runs work on the main loop after everything asked for before, unless this client is gone by then.
    void runInOrder(std::function<void(SVWebApiAsrService&)> work);
    bool isRecordOnlyInput() const;
    // A new "clientId" (and the hardware address its frames carry) for a recognition or transcription.
    void renewClientId();
    void startDictationEngine();

    // Socket events, each for the socket it was opened as.
    void webSocketDidOpen();
    void didFailWithError(const std::string& error);
    void closeSocket();

    void handleMicrophoneChunk(const Chunk& chunk, bool last);
    void handleDeviceChunk(bool stillStreaming, const Chunk& chunk, bool bleLink);
    void queueAndSend(const Chunk& chunk);
    void closeRecording();
    std::string upFrame(const Chunk& chunk);
    void reportProgress(double progress);
    void deliverSdkResult(int status, const std::string& text);
    void notifyText(const std::string& shown);
    void notifyStatus(const std::string& text, const std::string& newest, std::int64_t status);
    void notifyEnd(const std::string& text, bool success);

    bool isEnd_ = false;
    bool isCancel_ = false;
    bool manualEnd_ = false;
    bool isTransferAudio_ = false;
    bool recordOnly_ = false;
    // The audio of this recording comes from the computer's microphone; it records until its last chunk.
    bool fromMicrophone_ = false;
    bool microphoneRecording_ = false;
    // Counts the recordings started, so a late chunk of an earlier one goes nowhere.
    std::uint64_t recording_ = 0;
    std::unique_ptr<platform::WebSocket> webSocket_;
    // Counts the sockets opened; an event names the socket it belongs to.
    std::uint64_t socketSerial_ = 0;
    std::unique_ptr<platform::FileHandle> fileHandle_;
    SVListenerTable<SVSpeechManagerRecognitionStatusChangeProtocol> listeners_;
    AsrResultHandler audioResultBlock_;
    std::int64_t status_ = 0;
    std::string resultText_;
    std::deque<Chunk> lastData_;
    platform::Timer timer_;
    // Both belong to the recognition that set them; the next begin cancels them.
    platform::Timer closeOutTimer_;
    platform::Timer recordingDeletion_;
    std::string clientId_;
    std::string deviceNo_;
    std::int64_t allTransferArrCount_ = 0;
    std::shared_ptr<SVTransferAudioModel> currentTransferAudioModel_;
};
