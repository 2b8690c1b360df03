// The shell under test: the application delegate with every subsystem it drives replaced by a recording
// double, on the headless toolkit, with fake audio devices and hot keys. Calls land in one list in the
// order they were made.
#pragma once

#include "account/MineViewController.h"
#include "core/SVAppLog.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/audio/FakeAudioDevices.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/http/RecordingHttpTransport.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/headless/UiDriver.h"
#include "settings/SVKeyPressManager.h"
#include "shell/AppDelegate.h"
#include "shell/SVAuthorityManagementWindowController.h"
#include "shell/SVPopupWindowTool.h"
#include "support/TestContext.h"
#include "translate/SVAIWindowTool.h"
#include "translate/SVTranslateManager.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVCommandViewModel.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace shelltest {

using Calls = std::vector<std::string>;

struct RecordingReceiver : HIDDevice {
    explicit RecordingReceiver(Calls& calls) : calls(calls) {}
    void startMonitor() override { calls.push_back("startMonitor"); }
    void openHIDDevice() override { calls.push_back("openHIDDevice"); }
    void closeHIDDevice() override { calls.push_back("closeHIDDevice"); }
    std::int64_t currentVid() const override { return vid; }
    std::int64_t currentPid() const override { return pid; }
    Calls& calls;
    std::int64_t vid = 0;
    std::int64_t pid = 0;
};

struct RecordingBle : SVBLEManager {
    explicit RecordingBle(Calls& calls) : calls(calls) {}
    void startScan() override { calls.push_back("startScan"); }
    void cancelPeripheralConnection() override {
        calls.push_back("cancelPeripheralConnection");
        if (onCancel) onCancel();
    }
    Calls& calls;
    // What the link does on dropping its mouse (the real one posts its disconnection).
    std::function<void()> onCancel;
};

struct RecordingUsbCommands : SVHidCommandManager {
    explicit RecordingUsbCommands(Calls& calls) : calls(calls) {}
    void invalidateTimer() override { calls.push_back("usb invalidateTimer"); }
    void sendTelinkLaserPenOffLineData() override { calls.push_back("sendTelinkLaserPenOffLineData"); }
    Calls& calls;
};

struct RecordingFacade : SVMouseCommandManager {
    explicit RecordingFacade(Calls& calls) : calls(calls) {}
    void startTimer() override { calls.push_back("refresh start"); }
    void invalidateTimer() override { calls.push_back("refresh stop"); }
    void sendGetMouseInfoData() override { calls.push_back("sendGetMouseInfoData"); }
    void sendClosePopUpWebSiteData() override { calls.push_back("sendClosePopUpWebSiteData"); }
    void sendOpenPopUpWebSiteData() override { calls.push_back("sendOpenPopUpWebSiteData"); }
    void sendKeyCommandDataKeyCode1(std::int64_t modifier, std::int64_t usage) override {
        calls.push_back("device key " + std::to_string(modifier) + " " + std::to_string(usage));
    }
    Calls& calls;
};

struct RecordingKeyPress : SVKeyPressManager {
    explicit RecordingKeyPress(Calls& calls) : calls(calls) {}
    void startCenterMouseMonitor() override { calls.push_back("startCenterMouseMonitor"); }
    Calls& calls;
};

struct RecordingCommandStore : SVCommandViewModel {
    explicit RecordingCommandStore(Calls& calls) : calls(calls) {}
    using SVCommandViewModel::createSQLTableWithtableName;
    void createSQLTableWithtableName(const std::string& table, const SVVoiceCommandItem&) override {
        calls.push_back("create " + table);
    }
    Calls& calls;
};

struct RecordingAuthority : SVAuthorityManagementWindowController {
    explicit RecordingAuthority(Calls& calls) : calls(calls) {}
    void checkPermission(bool show) override {
        calls.push_back(show ? "checkPermission YES" : "checkPermission NO");
    }
    Calls& calls;
};

struct RecordingTranslate : SVTranslateManager {
    explicit RecordingTranslate(Calls& calls) : calls(calls) {}
    void snipTranslate() override { calls.push_back("snipTranslate"); }
    void hyperTranslate() override {
        calls.push_back("hyperTranslate " +
                        SVUserInfoData::sharedInstance().pasteboardContent().value_or("-"));
    }
    Calls& calls;
};

struct RecordingAIWindow : SVAIWindowTool {
    explicit RecordingAIWindow(Calls& calls) : calls(calls) {}
    void hiddenWindow() override { calls.push_back("hiddenWindow"); }
    Calls& calls;
};

struct RecordingVoice : SVAudioMonitorService {
    explicit RecordingVoice(Calls& calls) : calls(calls) {}
    void cancelAsr() override { calls.push_back("cancelAsr"); }
    Calls& calls;
};

struct RecordingMine : MineViewController {
    explicit RecordingMine(Calls& calls) : calls(calls) {}
    void getUserInfo() override { calls.push_back("getUserInfo"); }
    Calls& calls;
};

struct RecordingPopup : SVPopupWindowTool {
    explicit RecordingPopup(Calls& calls) : calls(calls) {}
    void showTipMessage(const std::string& text, const std::string& image) override {
        calls.push_back("tip " + text + " " + image);
    }
    Calls& calls;
};

// The window's and the status item's operations, recorded; with `realShell` they also run as the
// delegate's own. The status item's rebuild is recorded only with `recordStatusItem`. The account page
// records its fetch.
struct RecordingAppDelegate : AppDelegate {
    explicit RecordingAppDelegate(Calls& calls) : calls(calls) {}
    void configUI() override {
        record("configUI", [this] { AppDelegate::configUI(); });
    }
    void openApp() override {
        record("openApp", [this] { AppDelegate::openApp(); });
    }
    void configLeftItem() override {
        record("configLeftItem", [this] { AppDelegate::configLeftItem(); });
    }
    void updateElectricInfo() override {
        record("updateElectricInfo", [this] { AppDelegate::updateElectricInfo(); });
    }
    void startMouseMonitors() override {
        record("startMouseMonitors", [this] { AppDelegate::startMouseMonitors(); });
    }
    void exitApp() override {
        record("exitApp", [this] { AppDelegate::exitApp(); });
    }
    void addStatusItem() override {
        if (recordStatusItem) calls.push_back("addStatusItem");
        AppDelegate::addStatusItem();
    }
    std::shared_ptr<SVBaseViewController> makePage(int tag) const override {
        if (tag == 4) return std::make_shared<RecordingMine>(calls);
        return AppDelegate::makePage(tag);
    }
    void record(const char* name, const std::function<void()>& own) {
        calls.push_back(name);
        if (realShell) own();
    }
    Calls& calls;
    bool recordStatusItem = false;
    bool realShell = false;
};

// Start-up installs the crash writers; the test process gets its own back afterwards.
class CrashHandlersKept {
public:
    CrashHandlersKept() : terminate_(std::get_terminate()) {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], nullptr, &actions_[i]);
    }
    ~CrashHandlersKept() {
        std::set_terminate(terminate_);
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &actions_[i], nullptr);
    }
    std::terminate_handler previous() const { return terminate_; }

private:
    static constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
    std::terminate_handler terminate_;
    struct sigaction actions_[std::size(kSignals)]{};
};

struct ShellTestBed {
    CrashHandlersKept crashHandlers;
    platform::TestContext context;
    ui::headless::UiDriver ui;
    Calls calls;
    platform::FakeAudioDevices& audio =
        context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    // The voice-command page asks the server for its lists as it is built.
    platform::RecordingHttpTransport& http =
        context.setService<platform::HttpTransport>(std::make_unique<platform::RecordingHttpTransport>());
    RecordingReceiver& receiver = context.setShared<HIDDevice>(std::make_unique<RecordingReceiver>(calls));
    RecordingBle& ble = context.setShared<SVBLEManager>(std::make_unique<RecordingBle>(calls));
    RecordingUsbCommands& usb =
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingUsbCommands>(calls));
    RecordingFacade& facade =
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingFacade>(calls));
    RecordingKeyPress& keyPress =
        context.setShared<SVKeyPressManager>(std::make_unique<RecordingKeyPress>(calls));
    RecordingCommandStore& commands =
        context.setShared<SVCommandViewModel>(std::make_unique<RecordingCommandStore>(calls));
    RecordingAuthority& authority =
        context.setShared<SVAuthorityManagementWindowController>(std::make_unique<RecordingAuthority>(calls));
    RecordingTranslate& translate =
        context.setShared<SVTranslateManager>(std::make_unique<RecordingTranslate>(calls));
    RecordingPopup& popup = context.setShared<SVPopupWindowTool>(std::make_unique<RecordingPopup>(calls));
    RecordingAIWindow& aiWindow =
        context.setShared<SVAIWindowTool>(std::make_unique<RecordingAIWindow>(calls));
    RecordingVoice& voice = context.setShared<SVAudioMonitorService>(std::make_unique<RecordingVoice>(calls));
    SVUserInfoData& user = SVUserInfoData::sharedInstance();
    RecordingAppDelegate& app = context.setShared<AppDelegate>(std::make_unique<RecordingAppDelegate>(calls));

    // Every app-log file of the test, in name order.
    std::string appLog() {
        SVAppLog::sharedInstance().drain();
        std::string text;
        const std::filesystem::path folder = context.paths().documents() + "/Log";
        std::error_code ignored;
        for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
            bool ok = false;
            text += platform::readWholeFile(file.path().string(), ok);
        }
        return text;
    }

    void post(const char* name) {
        calls.clear();
        context.notificationCenter().post(name);
    }
};

} // namespace shelltest
