// What the key-function page's tests share: the page on the headless toolkit against a local server that
// answers the model-info request, with recording doubles in place of the device commands, the update
// checks, the AI window and the permission window, and model-info replies built from a few lines.
#pragma once

#include "SettingsPageBed.h"
#include "core/net/SVGetCustomerKeyScene.h"
#include "device/update/SVOTAUpdateManager.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "settings/MouseSettingViewController.h"
#include "shell/SVAuthorityManagementWindowController.h"
#include "support/LocalHttpServer.h"
#include "translate/SVAIWindowTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace keypagetest {

using Json = nlohmann::ordered_json;
using Calls = std::vector<std::string>;

struct CallLog {
    Calls calls;
    std::size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

struct RecordingUsb : receivertest::RecordingCommands {
    explicit RecordingUsb(CallLog& log) : log(log) {}
    void modifyReturnRate(std::int64_t rate) override { log.calls.push_back("rate " + std::to_string(rate)); }
    void sendOpenRGBData() override { log.calls.push_back("rgb on"); }
    void sendCloseRGBData() override { log.calls.push_back("rgb off"); }
    void sendGetXunFeiChipDeviceInfoData() override { log.calls.push_back("chip"); }
    CallLog& log;
};
struct RecordingFacade : SVMouseCommandManager {
    explicit RecordingFacade(CallLog& log) : log(log) {}
    void sendSetDpiData(std::int64_t index) override { log.calls.push_back("dpi " + std::to_string(index)); }
    CallLog& log;
};
struct RecordingUpdates : SVOTAUpdateManager {
    explicit RecordingUpdates(CallLog& log) : log(log) {}
    void checkOTAInfo() override { log.calls.push_back("checkOTAInfo"); }
    void checkDongleOTAInfo() override { log.calls.push_back("checkDongleOTAInfo"); }
    CallLog& log;
};
struct RecordingAI : SVAIWindowTool {
    explicit RecordingAI(CallLog& log) : log(log) {}
    void showInWindow() override { log.calls.push_back("showInWindow"); }
    void initSubViews() override { log.calls.push_back("initSubViews"); }
    void refresh() override { log.calls.push_back("refresh"); }
    CallLog& log;
};
struct RecordingAuthority : SVAuthorityManagementWindowController {
    explicit RecordingAuthority(CallLog& log) : log(log) {}
    void showWindow() override { log.calls.push_back("permission window"); }
    CallLog& log;
};
struct ReceiverIds : HIDDevice {
    std::int64_t currentVid() const override { return vid; }
    std::int64_t currentPid() const override { return pid; }
    std::int64_t vid = 0;
    std::int64_t pid = 0;
};

// One action of a press type: its code, its name, whether it is the chosen one, and its ids.
struct Action {
    std::string cmd;
    std::string name;
    bool chosen = false;
    std::string edit = "0";
};
inline Json action(const Action& a, const std::string& id) {
    return {{"id", id},
            {"cmd", a.cmd},
            {"name", a.name},
            {"edit", a.edit},
            {"first", a.chosen ? "1" : "0"},
            {"cmdId", "c" + id},
            {"keyId", "k" + id},
            {"opId", "o" + id},
            {"attr0", "a0-" + id},
            {"attr1", "a1-" + id},
            {"attr2", "a2-" + id}};
}
// A key of kind `key` with one press type ("sk", "dk", "lk" in turn) per list of actions.
inline Json key(const std::string& kind, const std::string& name,
                const std::vector<std::vector<Action>>& presses) {
    static const char* kOperations[] = {"sk", "dk", "lk"};
    Json childs = Json::array();
    for (std::size_t p = 0; p < presses.size(); ++p) {
        Json actions = Json::array();
        for (std::size_t a = 0; a < presses[p].size(); ++a)
            actions.push_back(action(presses[p][a], kind + std::to_string(p) + std::to_string(a)));
        childs.push_back({{"id", kind + std::to_string(p)},
                          {"operation", kOperations[p % 3]},
                          {"name", p == 0   ? "单击"
                                   : p == 1 ? "双击"
                                            : "长按"},
                          {"childs", actions}});
    }
    return {{"id", kind}, {"key", kind}, {"name", name}, {"childs", childs}};
}
inline Json reply(Json keys, Json more = Json::object()) {
    Json data = {
        {"id", "model-7"}, {"appkey", "key-1"}, {"region", "cn"}, {"sno", "SN-S"}, {"keyInfos", keys}};
    for (auto& [name, value] : more.items())
        data[name] = value;
    return data;
}
inline Json envelope(const Json& data) {
    return {{"rc", 0}, {"msg", "ok"}, {"data", data}};
}

// A layout of a voice key (one press type of three actions) and a middle key (single and double press).
inline Json twoKeys() {
    return Json::array(
        {key("voice_key", "语音键",
             {{{"Action_VI", "语音输入", true}, {"Action_SK", "快捷键"}, {"Action_OW", "打开网页"}}}),
         key("center_key", "中键",
             {{{"Action_ENTER", "回车", true}, {"Action_FT", "固定文本"}},
              {{"Action_copy", "复制"}, {"Action_OF", "打开文件", true}}})});
}

// The server outlives the context, so the transport closes its connections first.
struct ServerFirst {
    test::LocalHttpServer server;
};

struct PageBed : ServerFirst, settingstest::PageBed {
    static constexpr const char* kModelInfo = "/api/getModelInfo";
    CallLog log;
    std::shared_ptr<MouseSettingViewController> keyPage;

    PageBed() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingUsb>(log));
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingFacade>(log));
        context.setShared<SVOTAUpdateManager>(std::make_unique<RecordingUpdates>(log));
        context.setShared<SVAIWindowTool>(std::make_unique<RecordingAI>(log));
        context.setShared<SVAuthorityManagementWindowController>(std::make_unique<RecordingAuthority>(log));
        receiverIds = &context.setShared<HIDDevice>(std::make_unique<ReceiverIds>());
        observers.add(context.notificationCenter().addObserver(
            "kUpdateLeftItemNotification", [this](const platform::Notification&) { ++applied; }));
        answer(reply(twoKeys()));
        server.on("POST", "/api/addCustomerKey", test::ScriptedReply{200, "application/json", R"({"rc":0})"});
        server.on("POST", "/api/resetCustomerKey",
                  test::ScriptedReply{200, "application/json", R"({"rc":0})"});
    }
    ReceiverIds* receiverIds = nullptr;
    std::size_t applied = 0;

    void answer(const Json& data) {
        server.on("GET", kModelInfo, {200, "application/json", envelope(data).dump()});
    }
    void fail() { server.on("GET", kModelInfo, test::ScriptedReply{500, "text/plain", "down"}); }

    // Requests of `path` the server has had so far.
    std::vector<test::RecordedRequest> requests(const std::string& path) const {
        std::vector<test::RecordedRequest> found;
        for (auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // Waits until the server has had `count` requests of `path`.
    void waitFor(const std::string& path, std::size_t count) {
        ASSERT_TRUE(context.loop.pumpUntil([&] { return requests(path).size() >= count; }, 10))
            << path << " " << requests(path).size();
        ui.settle();
    }
    // Waits until the page has applied `count` model-info replies (or replays) since it was made; every
    // one rebuilds the sidebar.
    void waitForReplies(std::size_t count) {
        ASSERT_TRUE(context.loop.pumpUntil([&] { return applied >= count; }, 10)) << applied;
        ui.settle();
    }
    // The page built and shown, its first reply applied.
    MouseSettingViewController& load() {
        keyPage = std::make_shared<MouseSettingViewController>();
        host(keyPage->view(), MouseSettingViewController::kPageSize);
        waitForReplies(1);
        return *keyPage;
    }
    // The reply applied directly, as the request's callback does, for the product and serial number given.
    void apply(const Json& data, const std::string& productCode = "7", const std::string& sn = "SN-1") {
        SVGetCustomerKeyScene scene;
        scene.setProductCode(productCode);
        scene.setSn(sn);
        keyPage->handleModelInfoWithInfoData(data, scene);
        ui.settle();
    }
    KeySettingSubView& row(std::size_t group, std::size_t press) {
        return *keyPage->groupViews().at(group)->rows().at(press);
    }
    KeySettingModel& pressModel(std::size_t group, std::size_t press) {
        return keyPage->mouseSettingArr()->at(group).childs().at(press);
    }
    std::vector<std::string> firsts(std::size_t group, std::size_t press) {
        std::vector<std::string> marks;
        for (const auto& a : pressModel(group, press).childs())
            marks.push_back(a.first().value_or("-"));
        return marks;
    }
    bool pickRow(std::size_t group, std::size_t press, std::size_t index) {
        return pick(*row(group, press).popUpBtn(), index);
    }
};

} // namespace keypagetest
