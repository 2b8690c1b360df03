#include "voice/SVAudioQueueCapture.h"

#include "core/SVToolManager.h"
#include "platform/foundation/Context.h"

namespace {

constexpr platform::AudioCaptureFormat kRecordFormat{16000, 1};

void logStatus(const char* done, const char* failed, std::int32_t status) {
    SVToolManager::writeLog(std::string(status == 0 ? done : failed) + "，status=" + std::to_string(status));
}

} // namespace

SVAudioQueueCapture::SVAudioQueueCapture()
    : capture_(platform::Context::current().service<platform::AudioCapture>()) {}

SVAudioQueueCapture::~SVAudioQueueCapture() {
    drain();
}

SVAudioQueueCapture& SVAudioQueueCapture::sharedInstance() {
    return platform::Context::current().shared<SVAudioQueueCapture>();
}

void SVAudioQueueCapture::startRecordWithBlock(Block block) {
    managerQueue_.async([this, block = std::move(block)]() mutable { start(std::move(block)); });
}

void SVAudioQueueCapture::stopRecord() {
    managerQueue_.async([this] { stop(); });
}

// Checked on the queue rather than at the call, so a start queued behind another start still ends it.
void SVAudioQueueCapture::start(Block block) {
    if (isRecording_) {
        SVToolManager::writeLog("未结束又新建语音队列,先结束上次语音队列");
        stop();
    }
    {
        std::lock_guard lock(blockMutex_);
        block_ = std::move(block);
    }
    std::int32_t status = 0;
    audioQueue_ = capture_.newInput(
        kRecordFormat, kBufferBytes, [this](std::vector<std::uint8_t> buffer) { processAudioBuffer(buffer); },
        status);
    logStatus("新建语音队列成功", "新建语音队列失败", status);
    // A queue that failed still counts as recording, so the stop that follows ends it as usual.
    lateBuffers_ = 0;
    isRecording_ = true;
    logStatus("开启语音队列成功", "开启语音队列失败", audioQueue_->start());
}

// The queue stops before the flag drops: every buffer it still hands over counts as recorded, and the
// last chunk, made of what remained, is the only one that comes after.
void SVAudioQueueCapture::stop() {
    if (!isRecording_) return;
    std::vector<std::uint8_t> remainder;
    const std::int32_t status = audioQueue_->stop(remainder);
    audioQueue_.reset();
    isRecording_ = false;
    logStatus("结束语音队列成功", "结束语音队列失败", status);
    processAudioBuffer(remainder);
}

SVAudioQueueCapture::Block SVAudioQueueCapture::currentBlock() {
    std::lock_guard lock(blockMutex_);
    return block_;
}

void SVAudioQueueCapture::processAudioBuffer(const std::vector<std::uint8_t>& buffer) {
    std::vector<std::uint8_t> chunk = buffer;
    if (chunk.size() < kBufferBytes) chunk.resize(kBufferBytes, 0);
    const bool last = !isRecording_;
    if (last && lateBuffers_++ > 0) return;
    if (auto block = currentBlock()) block(chunk, last);
}

void SVAudioQueueCapture::getDataFromHid(const std::vector<std::uint8_t>& bytes) {
    if (auto block = currentBlock()) block(bytes, false);
}
