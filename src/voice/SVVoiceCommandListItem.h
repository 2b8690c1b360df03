// The reply of the two command-list requests: the commands under "data" or, in older replies, "cmds".
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <nlohmann/json.hpp>
#include <optional>

class SVVoiceCommandListItem {
public:
    std::vector<SVVoiceCommandItem> data;
    std::vector<SVVoiceCommandItem> cmds;

    // "data" when it holds any command, else "cmds"; an absent array counts as empty.
    const std::vector<SVVoiceCommandItem>& commands() const { return data.empty() ? cmds : data; }

    // None (and a log line) when the reply is not an object or one of the arrays is something else.
    static std::optional<SVVoiceCommandListItem> fromReply(const nlohmann::ordered_json& reply);
    static const QZFieldList<SVVoiceCommandListItem>& fieldList();
};
