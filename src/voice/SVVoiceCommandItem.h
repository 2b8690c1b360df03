// One voice command, hot word or key-action argument: its kind of target and the words and targets of a
// user command or a common command. Its declared fields are also the columns of the command tables.
#pragma once

#include "General/QZKit/QZFieldList.h"
#include "core/SVProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SVVoiceCommandItem {
    using OptionalText = std::optional<std::string>;

public:
    // "file", "folder", "website", "shortcuts", "text" or "phrase" (a hot word).
    SV_PROPERTY(OptionalText, cmdType, setCmdType, std::nullopt)
    SV_PROPERTY(OptionalText, customCmd, setCustomCmd, std::nullopt)
    SV_PROPERTY(OptionalText, customName, setCustomName, std::nullopt)
    SV_PROPERTY(OptionalText, cmdWord, setCmdWord, std::nullopt)
    SV_PROPERTY(OptionalText, cmdExecute, setCmdExecute, std::nullopt)

public:
    // The six kinds in the order of their index.
    enum TypeIndex : std::int64_t { File = 0, Folder = 1, Website = 2, Shortcuts = 3, Text = 4, Phrase = 5 };

    // The position of `cmdType` among the six kinds; 0 for any other type. Setting an index outside them
    // empties the type.
    std::int64_t typeIndex() const;
    void setTypeIndex(std::int64_t index);

    bool operator==(const SVVoiceCommandItem&) const = default;
    static const QZFieldList<SVVoiceCommandItem>& fieldList();
};

// The in-memory lists hold shared records, so a panel deletes the very record it shows.
using SVVoiceCommandList = std::vector<std::shared_ptr<SVVoiceCommandItem>>;
