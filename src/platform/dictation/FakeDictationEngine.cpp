/*
 * Stands in for a vendor engine by splitting each recogniser in two: the object the app owns, and
 * a shared record that keeps its settings and calls after that object is gone. Calls from the app
 * are written into the record; scripted events travel the other way, through a serial queue to the
 * record's callbacks. The engine's lock guards its configurations, codes and list of records, and
 * each record has its own lock. Code that needs both takes the engine's first.
 */
#include "platform/dictation/FakeDictationEngine.h"

namespace platform {

class FakeDictationEngine::Recognizer : public DictationRecognizer {
    // Each call is one change of the record under its lock.
    template <class Fn> auto change(Fn fn) {
        std::lock_guard lock(record_->mutex_);
        return fn(*record_);
    }

public:
    explicit Recognizer(std::shared_ptr<Record> record) : record_(std::move(record)) {}
    ~Recognizer() override {
        // Taking the lock waits out a callback in progress. Clearing the callbacks also releases
        // what they captured, though the engine keeps the record.
        std::lock_guard lock(record_->mutex_);
        record_->held_ = false;
        record_->callbacks_ = {};
    }

    void setRlang(const std::string& language) override {
        change([&](Record& r) { r.calls_.rlang = language; });
    }
    void setVadEos(int milliseconds) override {
        change([&](Record& r) { r.calls_.vadEos = milliseconds; });
    }
    void setPtt(bool punctuation) override {
        change([&](Record& r) { r.calls_.ptt = punctuation; });
    }
    void setDwa(const std::string& mode) override {
        change([&](Record& r) { r.calls_.dwa = mode; });
    }
    int start() override {
        return change([](Record& r) {
            ++r.calls_.starts;
            return r.startCode_;
        });
    }
    int write(const std::vector<std::uint8_t>& pcm) override {
        change([&](Record& r) { r.calls_.writes.push_back(pcm); });
        return 0;
    }
    int stop(bool immediate) override {
        return change([&](Record& r) {
            r.calls_.stops.push_back(immediate);
            return r.stopCode_;
        });
    }

private:
    std::shared_ptr<Record> record_;
};

FakeDictationEngine::Record::Calls FakeDictationEngine::Record::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool FakeDictationEngine::Record::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

FakeDictationEngine::~FakeDictationEngine() {
    thread_.drain();
}

int FakeDictationEngine::init(const DictationConfig& config) {
    std::lock_guard lock(mutex_);
    configs_.push_back(config);
    return initCode_;
}

std::unique_ptr<DictationRecognizer> FakeDictationEngine::newRecognizer(const std::string& language,
                                                                        const std::string& domain,
                                                                        const std::string& accent,
                                                                        DictationCallbacks callbacks) {
    auto record = std::make_shared<Record>();
    record->calls_.language = language;
    record->calls_.domain = domain;
    record->calls_.accent = accent;
    record->callbacks_ = std::move(callbacks);
    // The record is not shared yet, so filling it above needs no lock of its own. The codes are
    // copied into it because start and stop answer from the record.
    std::lock_guard lock(mutex_);
    record->startCode_ = startCode_;
    record->stopCode_ = stopCode_;
    records_.push_back(record);
    return std::make_unique<Recognizer>(record);
}

void FakeDictationEngine::setCodes(int init, int start, int stop) {
    std::lock_guard lock(mutex_);
    initCode_ = init;
    startCode_ = start;
    stopCode_ = stop;
    // Recognisers made earlier hold their own copies of the codes, so those change too.
    for (auto& record : records_) {
        std::lock_guard recordLock(record->mutex_);
        record->startCode_ = start;
        record->stopCode_ = stop;
    }
}

std::vector<DictationConfig> FakeDictationEngine::configs() const {
    std::lock_guard lock(mutex_);
    return configs_;
}

std::shared_ptr<FakeDictationEngine::Record> FakeDictationEngine::recognizer(std::size_t index) const {
    std::lock_guard lock(mutex_);
    // Index 0 is the first recogniser made; at() throws std::out_of_range past the last.
    return records_.at(index);
}

// The callback runs under the record's lock, so a recogniser being dropped waits for it and is never
// called afterwards.
template <class Call> void FakeDictationEngine::play(Call call) {
    std::lock_guard lock(mutex_);
    if (records_.empty()) return;
    // The newest recogniser is picked when the event is queued, not when it runs: one made in
    // between does not receive it. Since the record's mutex is not recursive, a callback must not
    // call or destroy its recogniser on this thread.
    thread_.async([record = records_.back(), call] {
        std::lock_guard recordLock(record->mutex_);
        if (record->held_) call(record->callbacks_);
    });
}

void FakeDictationEngine::playResult(int status, const std::string& text) {
    play([status, text](const DictationCallbacks& callbacks) {
        if (callbacks.result) callbacks.result(status, text);
    });
}

void FakeDictationEngine::playError(int code, const std::string& message) {
    play([code, message](const DictationCallbacks& callbacks) {
        if (callbacks.error) callbacks.error(code, message);
    });
}

} // namespace platform
