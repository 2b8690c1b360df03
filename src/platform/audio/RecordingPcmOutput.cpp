/*
 * Collects the samples of each stream in memory and writes them out as a WAV file when the stream
 * is destroyed. A Stream holds only its owner and an index into the owner's recordings, so the
 * output must outlive its streams. One mutex guards all recordings and settings; a held writer
 * gives it up while waiting, which lets the test inspect the stream and call release.
 */
#include "platform/audio/RecordingPcmOutput.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void writeWav(const RecordingPcmOutput::Recording& r) {
    std::ofstream out(r.path, std::ios::binary | std::ios::trunc);
    // Sizes are in bytes: 100 samples make 200, and a stereo frame takes 4. The first size field
    // leaves out its own 4 bytes and the tag before it, hence 36 for the rest of the 44-byte
    // header.
    const auto data = static_cast<std::uint32_t>(r.samples.size() * sizeof(std::int16_t));
    const std::uint32_t frame = r.format.channels * 2u;
    out << "RIFF";
    putLittleEndian(out, 36 + data, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, r.format.channels, 2);
    putLittleEndian(out, r.format.sampleRate, 4);
    putLittleEndian(out, r.format.sampleRate * frame, 4);
    putLittleEndian(out, frame, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, data, 4);
    out.write(reinterpret_cast<const char*>(r.samples.data()), data);
}

} // namespace

class RecordingPcmOutput::Stream : public PcmStream {
public:
    Stream(RecordingPcmOutput& owner, std::size_t index) : owner_(owner), index_(index) {}
    ~Stream() override {
        std::lock_guard lock(owner_.mutex_);
        Recording& r = owner_.recordings_[index_];
        r.closed = true;
        writeWav(r);
    }

    bool write(const std::int16_t* samples, std::size_t count, std::string& error) override {
        std::unique_lock lock(owner_.mutex_);
        if (owner_.refusing_) {
            error = "the recording output refuses sound";
            return false;
        }
        auto& target = owner_.recordings_[index_].samples;
        while (count > 0) {
            // Checked only while samples remain, so a write ending exactly at the limit returns.
            // With a limit of 300, two writes of 220 store 220 and then 80; the second waits and
            // adds its last 140 after release.
            if (target.size() >= owner_.holdAt_) {
                owner_.holding_ = true;
                // Called with the owner's mutex held, so the callback must not call the output's
                // methods, release included.
                if (owner_.onHold_) owner_.onHold_();
                owner_.changed_.wait(lock, [&] { return target.size() < owner_.holdAt_; });
                owner_.holding_ = false;
            }
            const std::size_t room = std::min(count, owner_.holdAt_ - target.size());
            target.insert(target.end(), samples, samples + room);
            samples += room;
            count -= room;
        }
        return true;
    }
    void flush() override {
        std::lock_guard lock(owner_.mutex_);
        // Only counted: samples already taken stay in the recording.
        ++owner_.recordings_[index_].flushes;
    }
    bool drain(std::string&) override { return true; }

private:
    RecordingPcmOutput& owner_;
    std::size_t index_;
};

std::unique_ptr<PcmStream> RecordingPcmOutput::openStream(const PcmFormat& format, std::string& error) {
    std::lock_guard lock(mutex_);
    if (refusing_) {
        error = "the recording output refuses sound";
        return nullptr;
    }
    // A refused open adds no recording, so numbers and file names run without gaps from
    // stream-0.wav.
    const std::size_t index = recordings_.size();
    recordings_.push_back({folder_ + "/stream-" + std::to_string(index) + ".wav", format, {}, 0, false});
    return std::make_unique<Stream>(*this, index);
}

void RecordingPcmOutput::holdAt(std::size_t samples) {
    std::lock_guard lock(mutex_);
    holdAt_ = samples;
}

void RecordingPcmOutput::setOnHold(std::function<void()> onHold) {
    std::lock_guard lock(mutex_);
    onHold_ = std::move(onHold);
}

void RecordingPcmOutput::release() {
    std::lock_guard lock(mutex_);
    // Lifting the limit before waking the writer is what makes its wait condition true; holds stay
    // off until holdAt is called again.
    holdAt_ = std::numeric_limits<std::size_t>::max();
    changed_.notify_all();
}

bool RecordingPcmOutput::isHolding() const {
    std::lock_guard lock(mutex_);
    return holding_;
}

void RecordingPcmOutput::setRefusing(bool refusing) {
    std::lock_guard lock(mutex_);
    refusing_ = refusing;
}

std::size_t RecordingPcmOutput::streamCount() const {
    std::lock_guard lock(mutex_);
    return recordings_.size();
}

RecordingPcmOutput::Recording RecordingPcmOutput::recording(std::size_t stream) const {
    std::lock_guard lock(mutex_);
    return recordings_.at(stream);
}

} // namespace platform
