#include "voice/SVSemanticManager.h"

#include "platform/foundation/Context.h"
#include "translate/RWTTSManager.h"
#include "voice/AppAudioTool.h"

namespace {

const nlohmann::ordered_json& member(const nlohmann::ordered_json& object, const char* name) {
    static const nlohmann::ordered_json none;
    if (!object.is_object()) return none;
    const auto found = object.find(name);
    return found != object.end() ? *found : none;
}

std::string text(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The audio address of the widget's first content item; empty when there is none.
std::string linkOf(const nlohmann::ordered_json& dm) {
    const auto& content = member(member(dm, "widget"), "content");
    if (!content.is_array() || content.empty()) return {};
    return text(member(content.front(), "linkUrl"));
}

} // namespace

SVSemanticManager& SVSemanticManager::sharedInstance() {
    return platform::Context::current().shared<SVSemanticManager>();
}

void SVSemanticManager::analysisData(const nlohmann::ordered_json& data) {
    const std::string nlg = text(member(data, "nlg"));
    const std::string task = text(member(data, "task"));
    // "command" and the task's name choose nothing more.
    RWTTSManager& tts = RWTTSManager::sharedInstance();
    tts.setSpeakString(nlg.empty() && task.empty() ? kNotUnderstood : nlg);
    tts.startSpeak();
    const std::string link = linkOf(data);
    if (link.empty()) return;
    // Only the first change counts: the link plays when it says the words were heard to their end.
    tts.setCompleteBlock([link](std::int64_t status) {
        RWTTSManager::sharedInstance().setCompleteBlock(nullptr);
        if (status == RWTTSManager::kEnded) AppAudioTool::sharedManager().playAudioWithURL(link);
    });
}
