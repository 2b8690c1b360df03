// The two command tables of the local database and what the command store and the hot-word model do
// with them: read rows as shared records, and make a table hold exactly a server's list.
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <functional>
#include <string>

class SVCommandTables {
public:
    static constexpr const char* kCommon = "DBCommonCmdList";
    static constexpr const char* kCustomize = "DBCustomizeCmdList";

    // The rows the filter keeps (every row without one), in table order.
    static SVVoiceCommandList rows(const std::string& table,
                                   const std::function<bool(const SVVoiceCommandItem&)>& keep = {});

    // The record as the table gives it back: its type is the one its index names.
    static SVVoiceCommandItem asStored(SVVoiceCommandItem record);

    // Makes the table hold the records, in one transaction, unless it already holds them as stored;
    // `done` follows on the main loop once the table is settled (a failed write is logged and keeps the
    // old rows).
    static void mirror(const std::string& table, const std::vector<SVVoiceCommandItem>& records,
                       std::function<void()> done);
    // The same, whatever the table holds.
    static void replace(const std::string& table, const std::vector<SVVoiceCommandItem>& records,
                        std::function<void()> done);
};
