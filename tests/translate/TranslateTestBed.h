// The translation window and manager on the headless toolkit, with the back-end server played by a local
// HTTP server over the real libcurl transport: it translates by bracketing ("T(text)") and recognises
// every screenshot as the lines it is told.
#pragma once

#include "General/QZKit/NSString+QZ.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/ui/headless/UiDriver.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"
#include "translate/SVTranslateWindow.h"

#include <nlohmann/json.hpp>

namespace translatetest {

inline std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

struct TranslateBed {
    static constexpr double kWait = 10;

    TranslateBed() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        server.on("GET", "/api/translate", [](const test::RecordedRequest& request) {
            const std::string text = query(request, "text");
            nlohmann::json reply = {
                {"rc", 0}, {"msg", "ok"}, {"data", {{"text", text}, {"transText", "T(" + text + ")"}}}};
            return test::ScriptedReply{200, "application/json", reply.dump()};
        });
    }

    // The value of a query field as the client meant it; empty when absent.
    static std::string query(const test::RecordedRequest& request, const std::string& name) {
        const auto start = request.target.find('?');
        if (start == std::string::npos) return {};
        const std::string fields = request.target.substr(start + 1);
        for (std::size_t at = 0; at <= fields.size();) {
            const std::size_t end = std::min(fields.find('&', at), fields.size());
            const std::string field = fields.substr(at, end - at);
            if (field.starts_with(name + "="))
                return NSStringQZ::URLDecodedStringWithEncodedStr(field.substr(name.size() + 1)).value_or("");
            at = end + 1;
        }
        return {};
    }
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<test::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    template <class Predicate> bool await(Predicate predicate) {
        return context.loop.pumpUntil(predicate, kWait);
    }
    // Waits for the window to show the translation of `source`.
    bool awaitTranslation(const std::string& source) {
        return await([&] { return window().yiText() == "T(" + source + ")"; });
    }
    SVTranslateWindow& window() { return tool.translateWindow(); }
    SVTranslateContentView& content() { return window().popContentView(); }
    platform::MemoryPasteboard& pasteboard() {
        return static_cast<platform::MemoryPasteboard&>(context.service<platform::Pasteboard>());
    }

    // The server outlives the context, so the transport closes its connections first.
    test::LocalHttpServer server;
    platform::TestContext context;
    ui::headless::UiDriver ui;
    SVPopupWindowTool& tool = SVPopupWindowTool::sharedInstance();
};

} // namespace translatetest
