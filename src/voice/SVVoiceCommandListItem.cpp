#include "voice/SVVoiceCommandListItem.h"

#include "platform/foundation/Log.h"

std::optional<SVVoiceCommandListItem> SVVoiceCommandListItem::fromReply(const nlohmann::ordered_json& reply) {
    const auto malformed = [&](const std::string& why) {
        platform::Log::write("voice commands: reply dropped, " + why);
        return std::nullopt;
    };
    if (!reply.is_object()) return malformed("it is not an object");
    for (const char* key : {"data", "cmds"})
        if (auto it = reply.find(key); it != reply.end() && !it->is_null() && !it->is_array())
            return malformed(std::string("its \"") + key + "\" is not a list");
    SVVoiceCommandListItem item;
    fieldList().fromJson(item, reply);
    return item;
}

const QZFieldList<SVVoiceCommandListItem>& SVVoiceCommandListItem::fieldList() {
    static const auto list = QZFieldList<SVVoiceCommandListItem>()
                                 .field("data", &SVVoiceCommandListItem::data)
                                 .field("cmds", &SVVoiceCommandListItem::cmds);
    return list;
}
