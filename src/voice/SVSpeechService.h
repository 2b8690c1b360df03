// A recorder of the default input into "selfRecord.wav" of the temporary folder: 16-bit mono PCM at 16000
// samples a second, at most 60 s, the file written whole when the recording ends. The callback gets the
// file's bytes when the recording is stopped.
#pragma once

#include "platform/audio/AudioCapture.h"
#include "platform/runloop/RunLoop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

class SVSpeechService {
public:
    // The file's bytes, or the message of a failed recording.
    using Result = std::variant<std::vector<std::uint8_t>, std::string>;
    using Callback = std::function<void(bool success, const Result& result)>;

    static constexpr const char* kFileName = "selfRecord.wav";
    static constexpr const char* kFailedMessage = "录音失败";
    static constexpr std::uint32_t kSampleRate = 16000;
    static constexpr double kMaxSeconds = 60;
    // A tenth of a second.
    static constexpr std::size_t kBufferBytes = kSampleRate / 10 * 2;

    SVSpeechService();
    ~SVSpeechService();
    static SVSpeechService& sharedInstance();

    // Starts recording afresh into the emptied file; while a recording runs, it only ends that one
    // without keeping it.
    void startRecording(Callback callback);
    // Ends the recording, writes the file and hands its bytes to the callback.
    void stopRecording();
    // Ends the recording and writes the file, telling nobody.
    void cancelRecording();

    std::string recordUrl() const;
    bool isRecording() const { return audioRecorder_ != nullptr; }
    // Seconds recorded so far by the running recording, as far as the main loop has heard.
    double currentTime() const;

private:
    // What the capture thread has recorded, up to the longest recording.
    struct Take {
        std::mutex mutex;
        std::vector<std::uint8_t> bytes;
        bool full = false;
    };

    void received(platform::RunLoop& loop, const std::shared_ptr<Take>& take,
                  std::vector<std::uint8_t> buffer);
    void finish();

    std::unique_ptr<platform::AudioInputQueue> audioRecorder_;
    std::shared_ptr<Take> take_;
    std::size_t heardBytes_ = 0;
    Callback callbackBlock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
