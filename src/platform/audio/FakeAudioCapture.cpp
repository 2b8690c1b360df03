/*
 * Splits a simulated recording queue into a Queue handed to the caller and a Record shared with
 * the test. Starting and stopping the Queue sets flags in the Record, and deliver reads them to
 * decide whether a buffer reaches the owner's callback. Each Record has its own mutex, apart from
 * the one guarding the list of records and the settings.
 */
#include "platform/audio/FakeAudioCapture.h"

namespace platform {

class FakeAudioCapture::Queue : public AudioInputQueue {
public:
    Queue(std::shared_ptr<Record> record, std::int32_t started, std::int32_t stopped,
          std::vector<std::uint8_t> remainder)
        : record_(std::move(record)), started_(started), stopped_(stopped), remainder_(std::move(remainder)) {
    }
    // The record can outlive the queue, so dropping a queue that was never stopped still ends its
    // deliveries.
    ~Queue() override {
        std::vector<std::uint8_t> ignored;
        stop(ignored);
    }

    std::int32_t start() override {
        std::lock_guard lock(record_->mutex_);
        record_->running_ = started_ == 0;
        return started_;
    }
    // Holding the record's lock waits out a buffer being handed over.
    std::int32_t stop(std::vector<std::uint8_t>& remainder) override {
        std::lock_guard lock(record_->mutex_);
        // A repeated stop, such as the destructor's after an explicit one, gives the same status
        // and leaves the caller's remainder untouched.
        if (record_->stopped_) return stopped_;
        record_->running_ = false;
        record_->stopped_ = true;
        remainder = remainder_;
        return stopped_;
    }

private:
    std::shared_ptr<Record> record_;
    std::int32_t started_, stopped_;
    std::vector<std::uint8_t> remainder_;
};

bool FakeAudioCapture::Record::isRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

bool FakeAudioCapture::Record::wasStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

void FakeAudioCapture::Record::deliver(const std::vector<std::uint8_t>& buffer) {
    std::lock_guard lock(mutex_);
    // The callback runs with the record's mutex held, so it must not stop or query this queue
    // itself: the mutex is not recursive.
    if (running_ && onBuffer_) onBuffer_(buffer);
}

std::unique_ptr<AudioInputQueue> FakeAudioCapture::newInput(const AudioCaptureFormat& format,
                                                            std::size_t bufferBytes, Buffers onBuffer,
                                                            std::int32_t& status) {
    auto record = std::make_shared<Record>();
    record->format = format;
    record->bufferBytes = bufferBytes;
    record->onBuffer_ = std::move(onBuffer);
    std::lock_guard lock(mutex_);
    records_.push_back(record);
    status = created_;
    // A failed creation still yields a record and a queue: with created_ at 5, status, start and
    // stop all give 5 and the remainder is empty.
    const bool made = created_ == 0;
    return std::make_unique<Queue>(record, made ? started_ : created_, made ? stopped_ : created_,
                                   made ? remainder_ : std::vector<std::uint8_t>{});
}

void FakeAudioCapture::setStatuses(std::int32_t created, std::int32_t started, std::int32_t stopped) {
    std::lock_guard lock(mutex_);
    created_ = created;
    started_ = started;
    stopped_ = stopped;
}

void FakeAudioCapture::setRemainder(std::vector<std::uint8_t> remainder) {
    std::lock_guard lock(mutex_);
    // Reaches only queues made afterwards, since each takes its copy in newInput.
    remainder_ = std::move(remainder);
}

std::size_t FakeAudioCapture::queueCount() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

std::shared_ptr<FakeAudioCapture::Record> FakeAudioCapture::queue(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return records_.at(index);
}

} // namespace platform
