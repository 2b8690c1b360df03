#include "voice/SVVoiceCommandItem.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kTypes[] = {"file", "folder", "website", "shortcuts", "text", "phrase"};

} // namespace

std::int64_t SVVoiceCommandItem::typeIndex() const {
    if (!cmdType()) return 0;
    const auto* found = std::find(std::begin(kTypes), std::end(kTypes), *cmdType());
    return found == std::end(kTypes) ? 0 : found - std::begin(kTypes);
}

void SVVoiceCommandItem::setTypeIndex(std::int64_t index) {
    const bool known = index >= 0 && index < static_cast<std::int64_t>(std::size(kTypes));
    setCmdType(known ? kTypes[index] : "");
}

const QZFieldList<SVVoiceCommandItem>& SVVoiceCommandItem::fieldList() {
    static const auto list =
        QZFieldList<SVVoiceCommandItem>()
            .field("cmdType", &SVVoiceCommandItem::cmdType, &SVVoiceCommandItem::setCmdType)
            .field("customCmd", &SVVoiceCommandItem::customCmd, &SVVoiceCommandItem::setCustomCmd)
            .field("customName", &SVVoiceCommandItem::customName, &SVVoiceCommandItem::setCustomName)
            .field("cmdWord", &SVVoiceCommandItem::cmdWord, &SVVoiceCommandItem::setCmdWord)
            .field("cmdExecute", &SVVoiceCommandItem::cmdExecute, &SVVoiceCommandItem::setCmdExecute)
            .field("typeIndex", &SVVoiceCommandItem::typeIndex, &SVVoiceCommandItem::setTypeIndex);
    return list;
}
