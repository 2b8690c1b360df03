// What the key-action runner's tests share: a test context whose neighbours of the runner are recording
// doubles writing into one ordered log, the desktop fakes (keys, pasteboard, workspace, show desktop,
// power), and a key layout built from (key kind, press type, action code, argument) rows.
#pragma once

#include "core/MouseSettingModel.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "platform/desktop/RecordingShowDesktop.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/power/RecordingPowerManagement.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "settings/SVKeyPressManager.h"
#include "shell/SVPopupWindowTool.h"
#include "support/TestContext.h"
#include "translate/SVAIWindowTool.h"
#include "translate/SVTranslateManager.h"
#include "voice/SVAudioMonitorService.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace keyactiontest {

using Log = std::vector<std::string>;

// The voice controller as the runner sees it: a recognition runs from a key-down code to its key-up code.
// Device key codes go on to the runner as the real controller hands them.
class RecordingVoice : public SVAudioMonitorService {
public:
    explicit RecordingVoice(Log& log) : log_(log) {}
    void hidCallbackType(std::int64_t code) override {
        if (code >= 51 && code <= 70) return SVAudioMonitorService::hidCallbackType(code);
        log_.push_back("voice " + std::to_string(code));
        if (code == 33 || code == 35 || code == 37) setHadStart(true);
        if (code == 34 || code == 36 || code == 38) setHadStart(false);
    }

private:
    Log& log_;
};

class RecordingCommands : public SVMouseCommandManager {
public:
    explicit RecordingCommands(Log& log) : log_(log) {}
    void sendOpenMicData() override { log_.push_back("open mic"); }
    void sendCloseMicData() override { log_.push_back("close mic"); }
    void sendSetDpiData(std::int64_t index) override { log_.push_back("dpi " + std::to_string(index)); }
    void sendKeyCommandDataKeyCode1(std::int64_t modifier, std::int64_t usage) override {
        char line[32];
        std::snprintf(line, sizeof line, "report %lld 0x%02llX", static_cast<long long>(modifier),
                      static_cast<long long>(usage));
        log_.push_back(line);
    }

private:
    Log& log_;
};

class RecordingTranslation : public SVTranslateManager {
public:
    explicit RecordingTranslation(Log& log) : log_(log) {}
    void snipTranslate() override { log_.push_back("snip"); }
    void hyperTranslate() override { log_.push_back("hyper"); }

private:
    Log& log_;
};

class RecordingAssistant : public SVAIWindowTool {
public:
    explicit RecordingAssistant(Log& log) : log_(log) {}
    void showInWindow() override { log_.push_back("ai window"); }

private:
    Log& log_;
};

class RecordingTips : public SVPopupWindowTool {
public:
    explicit RecordingTips(Log& log) : log_(log) {}
    void showTipMessage(const std::string& text, const std::string& image) override {
        log_.push_back("tip " + text + " " + image);
    }

private:
    Log& log_;
};

// A press the runner was handed: press kind, key kind and the milliseconds since the script began.
struct Reported {
    std::int64_t kind, key, at;
    bool operator==(const Reported&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Reported& r) {
    return out << "{" << r.kind << ", key " << r.key << ", " << r.at << " ms}";
}

class ListeningRunner : public SVKeyPressManager {
public:
    explicit ListeningRunner(platform::RunLoop& loop) : loop_(loop), start_(loop.now()) {}
    void handlePressKeyEvent(std::int64_t pressEvent, std::int64_t keyType) override {
        reported.push_back({pressEvent, keyType, std::lround((loop_.now() - start_) * 1000)});
    }
    std::vector<Reported> reported;

private:
    platform::RunLoop& loop_;
    double start_;
};

struct LayoutRow {
    const char* key;   // "center_key", "voice_key", ...
    const char* press; // "sk", "dk", "lk"
    const char* cmd;
    const char* attr0 = "";
    bool chosen = true;
};

inline std::shared_ptr<MouseSettingList> layoutOf(const std::vector<LayoutRow>& rows) {
    auto layout = std::make_shared<MouseSettingList>();
    for (const auto& row : rows) {
        KeySettingSubModel action;
        action.setCmd(row.cmd);
        action.setAttr0(std::string(row.attr0));
        action.setFirst(row.chosen ? "1" : "0");
        KeySettingModel press;
        press.setOperation(row.press);
        press.setChilds({action});
        MouseSettingModel key;
        key.setKey(row.key);
        key.setChilds({press});
        layout->push_back(key);
    }
    return layout;
}

struct TestBed {
    explicit TestBed(nlohmann::json defaults = nlohmann::json::object()) : context(std::move(defaults)) {
        pasteboard.setString(kPasteboardText);
    }

    Log log;
    platform::TestContext context;
    RecordingVoice& voice = context.setShared<SVAudioMonitorService>(std::make_unique<RecordingVoice>(log));
    RecordingCommands& commands =
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingCommands>(log));
    RecordingTranslation& translation =
        context.setShared<SVTranslateManager>(std::make_unique<RecordingTranslation>(log));
    RecordingAssistant& assistant =
        context.setShared<SVAIWindowTool>(std::make_unique<RecordingAssistant>(log));
    RecordingTips& tips = context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>(log));
    platform::RecordingPowerManagement& power =
        context.setService<platform::PowerManagement>(std::make_unique<platform::RecordingPowerManagement>());
    platform::RecordingShowDesktop& desktop =
        context.setService<platform::ShowDesktop>(std::make_unique<platform::RecordingShowDesktop>());
    platform::FakeKeyPoster& keys =
        context.setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());
    platform::MemoryPasteboard& pasteboard =
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());

    SVUserInfoData& user() { return SVUserInfoData::sharedInstance(); }
    SVKeyPressManager& runner() { return SVKeyPressManager::sharedInstance(); }
    void setLayout(const std::vector<LayoutRow>& rows) { user().setMouseSettingArr(layoutOf(rows)); }

    // Everything the runner's neighbours saw: the doubles' log in order, then the key downs posted, what
    // was opened, show desktop, sleep, and the pasteboard when it no longer holds what the test put there.
    Log everything() {
        Log out = log;
        for (const auto& line : posts())
            out.push_back(line);
        for (const auto& url : workspace.openedURLs)
            out.push_back("url " + url);
        for (const auto& file : workspace.openedFiles)
            out.push_back("file " + file);
        for (int i = 0; i < desktop.toggles; ++i)
            out.push_back("show desktop");
        for (int i = 0; i < power.sleeps; ++i)
            out.push_back("sleep");
        const auto text = pasteboard.firstString();
        if (text != kPasteboardText) out.push_back("pasteboard " + text.value_or("(empty)"));
        return out;
    }
    static constexpr const char* kPasteboardText = "what the user copied";

    // The key downs posted, as "post <key> <flags>".
    Log posts() const {
        Log out;
        for (const auto& post : keys.posts())
            if (post.down) {
                char line[40];
                std::snprintf(line, sizeof line, "post %u 0x%llX", post.key,
                              static_cast<unsigned long long>(post.flags));
                out.push_back(line);
            }
        return out;
    }
    // The other mouse buttons, as the desktop's global monitors see them.
    void button(bool down) {
        monitors.sendGlobal({down ? platform::EventType::OtherMouseDown : platform::EventType::OtherMouseUp});
    }
};

} // namespace keyactiontest
