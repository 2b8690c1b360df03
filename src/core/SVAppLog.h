// The app log: one text file per local day, "Documents/Log/yyyy-MM-dd_log.txt", that starts with the
// computer's name, MAC text and system version and then holds one time-stamped entry per message.
// Messages come from the main thread, the speech queue and the audio thread; they all go through one
// serial queue, so each lands whole, in call order, and a day's header is written exactly once.
#pragma once

#include "platform/runloop/SerialQueue.h"

#include <atomic>
#include <string>
#include <string_view>

class SVAppLog {
public:
    SVAppLog();
    ~SVAppLog();
    static SVAppLog& sharedInstance();

    // Queues one entry with the current time; secrets in the message are masked first. Any thread.
    void write(const std::string& message);
    // Blocks until every queued entry is in its file.
    void drain() { queue_.drain(); }

    // The header of a new day's file.
    static std::string headerText();

    // --- for a process that is about to die ---
    // Takes what the two calls below need (the folder, the header, the zone offset, this log) while
    // allocating is still allowed; the crash writers' installer calls it.
    static void prepareForCrash();
    // Waits, at most `seconds`, until the entries queued so far are in their files; true when they are.
    // Async-signal-safe, so a dying process keeps what it logged just before.
    static bool waitForQueuedEntries(double seconds);
    // Appends one entry of `text` followed by the symbols of `frames`, one per line, to the day's file,
    // with async-signal-safe calls only.
    static void writeCrashEntry(std::string_view text, void* const* frames, int count);

private:
    std::atomic<int> queued_{0};
    platform::SerialQueue queue_;
};
