// The controller's output of a final text: the pasteboard and Command+V into the focused application (or
// the assistant window's question), then the post to the loopback companion service.
#include "core/SVDesktopKeyReport.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/TextNumber.h"
#include "platform/http/HttpTransport.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/Pasteboard.h"
#include "shell/AppDelegate.h"
#include "translate/SVAIWindowTool.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVTextAreaManager.h"

#include <nlohmann/json.hpp>

namespace {

// The key action that runs the AI assistant, and the models whose assistant key still pastes.
constexpr std::uint64_t kAssistantAction = 18;
constexpr std::int64_t kPastingAssistantModels[] = {209, 285};

constexpr double kLoopbackTimeout = 10;

bool asksTheAssistant() {
    auto& user = SVUserInfoData::sharedInstance();
    if (!AppDelegate::sharedInstance().isShowAIWindow() || user.keyAction() != kAssistantAction) return false;
    const std::int64_t product = platform::integerValue(user.productCode());
    for (std::int64_t model : kPastingAssistantModels)
        if (product == model) return false;
    return true;
}

// A JSON string with its quotes: quotation marks, backslashes and control characters escaped.
std::string quoted(const std::string& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void SVAudioMonitorService::copyAndPasteResult(const std::string& text) {
    if (text.empty()) return;
    if (isShowTextPopWindow_) {
        std::weak_ptr<SVAudioMonitorService> weak = weak_from_this();
        platform::Context::current().runLoop().runOnMain([weak, text] {
            if (auto self = weak.lock()) self->pasteResult(text);
        });
    } else {
        SVTextAreaManager::sharedInstance().showTextToCurrentTextArea(text);
    }
    sendLocalhostHttp(text);
}

void SVAudioMonitorService::pasteResult(const std::string& text) {
    auto& pasteboard = platform::Context::current().service<platform::Pasteboard>();
    pasteboard.clear();
    if (!pasteboard.setString(text)) return;
    if (asksTheAssistant())
        SVAIWindowTool::sharedInstance().requestChatGPT(text);
    else if (SVUserInfoData::sharedInstance().compatibleModeSwitch())
        // The mouse types the desktop's paste chord as a keyboard: Control+V here (its left GUI key is
        // Super, with which Command+V would paste nothing).
        SVDesktopKeyReport::send(SVDesktopChord::Paste);
    else
        postKeyboardEvent(platform::mackey::V, true, platform::macflag::Command);
}

void SVAudioMonitorService::sendLocalhostHttp(const std::string& text) {
    auto& context = platform::Context::current();
    platform::HttpRequest request;
    request.method = "POST";
    request.url = context.config().value("SVLocalhostServiceURL");
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = kLoopbackTimeout;
    const std::string serial = SVUserInfoData::sharedInstance().sno().value_or("");
    request.body = "{\r\n    \"cmd\":\"voicetext\",\r\n    \"data\":" + quoted(text) +
                   ",\r\n    \"snr\":" + quoted(serial) + "\r\n}";
    // Nobody needs the companion's answer, and a companion that hangs must not hold the caller.
    context.service<platform::HttpTransport>().send(std::move(request), [](platform::HttpResponse) {});
}
