// The dictation engine of tests: keeps its configuration and every recogniser's settings and calls, and
// plays the results and errors a test scripts from a thread of its own, as a vendor engine would.
#pragma once

#include "platform/dictation/DictationEngine.h"
#include "platform/runloop/SerialQueue.h"

#include <mutex>
#include <optional>

namespace platform {

class FakeDictationEngine : public DictationEngine {
    class Recognizer;

public:
    // One recogniser as the test sees it; it outlives the recogniser. Thread-safe.
    class Record {
    public:
        struct Calls {
            std::string language, domain, accent;
            std::optional<std::string> rlang, dwa;
            std::optional<int> vadEos;
            std::optional<bool> ptt;
            int starts = 0;
            std::vector<std::vector<std::uint8_t>> writes;
            std::vector<bool> stops;
        };
        Calls calls() const;
        bool held() const;

    private:
        friend class FakeDictationEngine;
        friend class FakeDictationEngine::Recognizer;
        mutable std::mutex mutex_;
        Calls calls_;
        DictationCallbacks callbacks_;
        bool held_ = true;
        int startCode_ = 0;
        int stopCode_ = 0;
    };

    FakeDictationEngine() = default;
    ~FakeDictationEngine() override;

    int init(const DictationConfig& config) override;
    std::unique_ptr<DictationRecognizer> newRecognizer(const std::string& language, const std::string& domain,
                                                       const std::string& accent,
                                                       DictationCallbacks callbacks) override;

    // The codes that init, start and stop answer with from now on.
    void setCodes(int init, int start, int stop);
    std::vector<DictationConfig> configs() const;
    std::shared_ptr<Record> recognizer(std::size_t index) const;

    // Each queues its event on the engine's thread, for the newest recogniser; dropped once it is gone.
    void playResult(int status, const std::string& text);
    void playError(int code, const std::string& message);
    // Blocks until every event played so far has been handed over.
    void drain() { thread_.drain(); }

private:
    template <class Call> void play(Call call);

    mutable std::mutex mutex_;
    std::vector<DictationConfig> configs_;
    std::vector<std::shared_ptr<Record>> records_;
    int initCode_ = 0, startCode_ = 0, stopCode_ = 0;
    SerialQueue thread_{"dictation engine"};
};

} // namespace platform
