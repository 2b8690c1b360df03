// The pointer manager over a receiver with fixed ids on the headless toolkit, with the device commands,
// tips and effects it reaches recorded in one list, in virtual time.
#pragma once

#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/headless/UiDriver.h"
#include "pointer/SVLaserPenManager.h"
#include "shell/SVPopupWindowTool.h"
#include "support/ReceiverAt.h"
#include "support/TestContext.h"

#include <memory>
#include <string>
#include <vector>

namespace pointertest {

using Calls = std::vector<std::string>;

class RecordingCommands : public SVMouseCommandManager {
public:
    explicit RecordingCommands(Calls& calls) : calls_(calls) {}
    void sendLaserPenModeData(std::int64_t mode) override {
        calls_.push_back("mode " + std::to_string(mode));
    }
    void sendLaserPenEnterMouseStatusData() override { calls_.push_back("enter mouse"); }
    void sendLaserPenQuitMouseStatusData() override { calls_.push_back("quit mouse"); }

private:
    Calls& calls_;
};

class RecordingHidCommands : public SVHidCommandManager {
public:
    explicit RecordingHidCommands(Calls& calls) : calls_(calls) {}
    void sendTelinkLaserPenOpenHardLaserData() override { calls_.push_back("open laser"); }
    void sendTelinkLaserPenCloseHardLaserData() override { calls_.push_back("close laser"); }
    void sendTelinkLaserPenCountdownData(std::int64_t seconds) override {
        calls_.push_back("countdown " + std::to_string(seconds));
    }

private:
    Calls& calls_;
};

class RecordingTips : public SVPopupWindowTool {
public:
    explicit RecordingTips(Calls& calls) : calls_(calls) {}
    void showTipMessage(const std::string& text, const std::string& image) override {
        calls_.push_back("tip " + text + " " + image);
    }

private:
    Calls& calls_;
};

// Effects are recorded only; their drawing is tested on its own.
class RecordingEffects : public SVLaserPenManager {
public:
    explicit RecordingEffects(Calls& calls) : calls_(calls) {}
    void highlighted() override { calls_.push_back("highlighted"); }
    void hideHighlighted() override { calls_.push_back("hideHighlighted"); }
    void showDigitalLightSpot() override { calls_.push_back("showDigitalLightSpot"); }
    void zoomIn() override { calls_.push_back("zoomIn"); }
    void dismissZoom() override { calls_.push_back("dismissZoom"); }
    void startDraw() override { calls_.push_back("startDraw"); }
    void endDraw() override { calls_.push_back("endDraw"); }
    void beginStroke() override { calls_.push_back("beginStroke"); }
    void endStroke() override { calls_.push_back("endStroke"); }

private:
    Calls& calls_;
};

constexpr std::int64_t kPresentationVid = 0x248A;
constexpr std::int64_t kPresentationPid = 0x62AB;

struct PointerBed {
    explicit PointerBed(nlohmann::json stored = nlohmann::json::object(), std::int64_t vid = kPresentationVid,
                        std::int64_t pid = kPresentationPid, bool recordEffects = true)
        : context(std::move(stored)), vid_(vid), pid_(pid), recordEffects_(recordEffects) {
        launch();
    }

    // A new process on the same settings: the doubles again, then the manager.
    void relaunch() {
        context.relaunch();
        launch();
    }

    platform::TestContext context;
    ui::headless::UiDriver ui;
    Calls calls;
    SVLaserPenManager* manager = nullptr;

private:
    void launch() {
        context.setShared<HIDDevice>(std::make_unique<devicesim::ReceiverAt>(vid_, pid_));
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingCommands>(calls));
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingHidCommands>(calls));
        context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>(calls));
        manager = recordEffects_
                      ? &context.setShared<SVLaserPenManager>(std::make_unique<RecordingEffects>(calls))
                      : &SVLaserPenManager::sharedInstance();
    }
    std::int64_t vid_, pid_;
    bool recordEffects_;
};

// The manager drawing its effects on the headless toolkit, with the event monitors fed by the test.
struct OverlayBed : PointerBed {
    explicit OverlayBed(nlohmann::json stored = nlohmann::json::object())
        : PointerBed(std::move(stored), kPresentationVid, kPresentationPid, false) {
        ui.server().setScreens({ui::Screen({{0, 0}, {1440, 900}}, {{0, 0}, {1440, 875}})});
    }
    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());

    // The user moves the pointer over another application.
    void moveElsewhere(ui::Point p) {
        ui.server().setMouseLocation(p);
        monitors.sendGlobal({platform::EventType::MouseMoved});
    }
    void pointAt(ui::Point p) { ui.server().setMouseLocation(p); }
};

} // namespace pointertest
