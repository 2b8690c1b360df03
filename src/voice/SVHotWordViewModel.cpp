/*
 * Caches the hot-word rows of the user-command table behind a mutex, and hands out copies of the
 * list so that callers can walk it without the lock.
 */
#include "voice/SVHotWordViewModel.h"

#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/Context.h"
#include "voice/SVCommandTables.h"

#include <algorithm>

SVHotWordViewModel& SVHotWordViewModel::sharedInstance() {
    return platform::Context::current().shared<SVHotWordViewModel>();
}

SVVoiceCommandList SVHotWordViewModel::hotWordListArray() {
    std::lock_guard lock(mutex_);
    if (hotWordListArray_.empty())
        hotWordListArray_ =
            SVCommandTables::rows(SVCommandTables::kCustomize, [](const SVVoiceCommandItem& row) {
                return row.typeIndex() == SVVoiceCommandItem::Phrase;
            });
    return hotWordListArray_;
}

void SVHotWordViewModel::setHotWordListArray(SVVoiceCommandList list) {
    std::lock_guard lock(mutex_);
    hotWordListArray_ = std::move(list);
}

bool SVHotWordViewModel::removeHotWord(const std::shared_ptr<SVVoiceCommandItem>& item) {
    std::lock_guard lock(mutex_);
    // Compares pointers, so an equal record in another object stays.
    return std::erase(hotWordListArray_, item) != 0;
}

// Must not take the lock itself: hotWordListArray does, and the mutex is not recursive. Words "a",
// "", "b" give "a,,b", while "", "a" gives "a".
std::string SVHotWordViewModel::getLocalHotWordListString() {
    std::string joined;
    for (const auto& item : hotWordListArray()) {
        const std::string word = item->customCmd().value_or("");
        joined = joined.empty() ? word : joined + "," + word;
    }
    return joined;
}
