// The app log: one text file per local day, "Documents/Log/yyyy-MM-dd_log.txt", that starts with the
// computer's name, MAC text and system version and then holds one time-stamped entry per message.
// Messages come from the main thread, the speech queue and the audio thread; they all go through one
// serial queue, so each lands whole, in call order, and a day's header is written exactly once.
#pragma once

#include "platform/runloop/SerialQueue.h"

#include <string>

class SVAppLog {
public:
    SVAppLog();
    static SVAppLog& sharedInstance();

    // Queues one entry with the current time; secrets in the message are masked first. Any thread.
    void write(const std::string& message);
    // Blocks until every queued entry is in its file.
    void drain() { queue_.drain(); }

    // The header of a new day's file.
    static std::string headerText();

private:
    platform::SerialQueue queue_;
};
