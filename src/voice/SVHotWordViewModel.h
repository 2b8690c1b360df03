// The device's hot words in memory: the "phrase" rows of the user-command table, read lazily, and their
// texts joined by commas for the recogniser's frames. The recogniser reads it from its own threads while
// the command store changes it on the main thread, so every access holds one lock.
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <mutex>
#include <string>

class SVHotWordViewModel {
public:
    static SVHotWordViewModel& sharedInstance();

    // The list; when it is empty, first refilled from the table's "phrase" rows in table order.
    SVVoiceCommandList hotWordListArray();
    void setHotWordListArray(SVVoiceCommandList list);
    // Drops that very record from the list; false when the list does not hold it.
    bool removeHotWord(const std::shared_ptr<SVVoiceCommandItem>& item);

    // The words of the list joined by ",", an empty word adding nothing when it comes first.
    std::string getLocalHotWordListString();

private:
    std::mutex mutex_;
    SVVoiceCommandList hotWordListArray_;
};
