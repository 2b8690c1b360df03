#include "AccountServerTest.h"

#include "platform/foundation/Config.h"
#include "platform/foundation/Paths.h"
#include "platform/http/curl/CurlHttpTransport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

AccountServerTest::AccountServerTest()
    : tools(context.setShared<SVToolManager>(std::make_unique<RecordingAlerts>())),
      popup(context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>())),
      workspace(context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>())) {
    context.setService<platform::HttpTransport>(std::make_unique<platform::CurlHttpTransport>(context.loop));
    context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
}

std::string AccountServerTest::envelope(int statusCode, const std::string& message, const std::string& data) {
    return R"({"statusCode":)" + std::to_string(statusCode) + R"(,"message":")" + message + R"(","data":)" +
           data + "}";
}

void AccountServerTest::answer(const std::string& path, int statusCode, const std::string& data,
                               const std::string& message) {
    server.on("POST", "/api" + path, {200, "application/json", envelope(statusCode, message, data)});
    server.on("GET", "/api" + path, {200, "application/json", envelope(statusCode, message, data)});
}

bool AccountServerTest::await(const std::function<bool()>& done) {
    const bool reached = context.loop.pumpUntil(done, 10);
    ui.settle();
    return reached;
}

int& AccountServerTest::countSignIns() {
    signInObserver_ = context.notificationCenter().addObserver(
        "kLoginSuccessNotification", [this](const platform::Notification&) { ++signIns_; });
    return signIns_;
}

test::RecordedRequest AccountServerTest::lastRequest(const std::string& path) const {
    const auto requests = server.requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->path == "/api" + path) return *it;
    return {};
}

bool AccountServerTest::inAnyFile(const std::string& text) {
    const platform::Paths& paths = context.paths();
    for (const std::string& root : {paths.home(), paths.documents(), paths.caches(), paths.config()}) {
        std::error_code ignored;
        if (root.empty() || !std::filesystem::exists(root, ignored)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
            if (!entry.is_regular_file(ignored)) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(file), {}};
            if (content.find(text) != std::string::npos) return true;
        }
    }
    return false;
}
