// The recogniser client's audio sources and recording files: the microphone and the device's voice stream
// feed the send queue, the input is kept in "Test.pcm" and "Test.wav", and audio files are cut into
// chunks for transcription.
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "translate/RWTTSManager.h"
#include "voice/AppAudioTool.h"
#include "voice/IFlyASRManager.h"
#include "voice/SVAudioQueueCapture.h"
#include "voice/SVWebApiAsrService.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kImmediateBoundary = 0;

std::string pcmPath() {
    return SVToolManager::getFilePath("Test.pcm");
}

std::string wavPath() {
    return SVToolManager::getFilePath("Test.wav");
}

platform::RunLoop& loop() {
    return platform::Context::current().runLoop();
}

} // namespace

void SVWebApiAsrService::startRecord() {
    RWTTSManager::sharedInstance().pauseSpeak(kImmediateBoundary);
    AppAudioTool::sharedManager().stop();
    SVToolManager::writeLog("开始录音");
    resultText_.clear();
    renewClientId();

    const std::string pcm = pcmPath();
    SVToolManager::writeLog("startRecord: recording to " + pcm);
    SVToolManager::deleteFileWithPath(pcm);
    SVToolManager::deleteFileWithPath(wavPath());
    fileHandle_ = SVToolManager::createFileHandleWithPath(pcm, true);

    const std::uint64_t recording = ++recording_;
    auto& mouse = SVMouseCommandManager::sharedInstance();
    fromMicrophone_ = mouse.isFromMicData();
    microphoneRecording_ = fromMicrophone_;
    std::weak_ptr<SVWebApiAsrService> weak = weak_from_this();
    if (fromMicrophone_) {
        // Chunks come on the capture's thread; each is copied to the main loop, where this client lives.
        SVAudioQueueCapture::sharedInstance().startRecordWithBlock(
            [weak, recording, &mainLoop = loop()](const std::vector<std::uint8_t>& chunk, bool last) {
                mainLoop.post([weak, recording, chunk, last] {
                    auto self = weak.lock();
                    if (self && self->recording_ == recording) self->handleMicrophoneChunk(chunk, last);
                });
            });
    } else {
        const bool bleLink = SVUserInfoData::sharedInstance().bleConnect();
        mouse.setSendVoiceDataBlock(
            [weak, bleLink](bool stillStreaming, const std::vector<std::uint8_t>& chunk) {
                if (auto self = weak.lock()) self->handleDeviceChunk(stillStreaming, chunk, bleLink);
            });
    }
    SVToolManager::writeLog("startRecord: audio source started, recording to " + pcm);
}

std::int64_t SVWebApiAsrService::getNowTime() {
    return static_cast<std::int64_t>(std::floor(loop().wallNow()));
}

void SVWebApiAsrService::renewClientId() {
    clientId_ = "clientId" + std::to_string(getNowTime());
    // Read once per recognition rather than for every frame.
    deviceNo_ = getDeviceMacAddress();
}

void SVWebApiAsrService::handleMicrophoneChunk(const Chunk& chunk, bool last) {
    // The capture's last chunk is the one after its stop: from here on it no longer records.
    if (last) microphoneRecording_ = false;
    if (isCancel_)
        isCancel_ = false;
    else
        queueAndSend(chunk);
    if (last) closeRecording();
}

void SVWebApiAsrService::handleDeviceChunk(bool stillStreaming, const Chunk& chunk, bool bleLink) {
    if (isCancel_)
        isCancel_ = false;
    else if (!bleLink && SVUserInfoData::sharedInstance().isIFlyAsr())
        IFlyASRManager::sharedInstance().sendPcmData(chunk);
    else
        queueAndSend(chunk);
    if (!stillStreaming) closeRecording();
}

void SVWebApiAsrService::queueAndSend(const Chunk& chunk) {
    lastData_.push_back(chunk);
    sendArrayData();
}

void SVWebApiAsrService::closeRecording() {
    fileHandle_.reset();
    SVToolManager::pcmConvertToWav(pcmPath(), wavPath());
    recordingDeletion_.once(loop(), kCloseOutSeconds, [] { SVToolManager::deleteFileWithPath(pcmPath()); });
}

void SVWebApiAsrService::transferAudioWithFilePath(const std::string& path,
                                                   std::shared_ptr<SVTransferAudioModel> job) {
    bool readable = false;
    const std::string bytes = platform::readWholeFile(path, readable);
    std::deque<Chunk> chunks;
    if (!readable) {
        SVToolManager::writeLog("transferAudioWithFilePath: the audio file cannot be read");
    } else {
        // The file goes whole, its header as audio too; an empty file still gives one (empty) chunk.
        std::size_t at = 0;
        do {
            const std::size_t size = std::min(kChunkBytes, bytes.size() - at);
            chunks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        } while (at < bytes.size());
    }
    runInOrder([chunks = std::move(chunks), job = std::move(job)](SVWebApiAsrService& self) mutable {
        self.queueTransfer(std::move(chunks), std::move(job));
    });
}

void SVWebApiAsrService::queueTransfer(std::deque<Chunk> chunks, std::shared_ptr<SVTransferAudioModel> job) {
    SVToolManager::writeLog("开始转写音频");
    currentTransferAudioModel_ = std::move(job);
    resultText_.clear();
    renewClientId();
    status_ = 0;
    lastData_ = std::move(chunks);
    allTransferArrCount_ = static_cast<std::int64_t>(lastData_.size());
}
