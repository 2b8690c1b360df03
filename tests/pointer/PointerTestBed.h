// The pointer manager over a receiver with fixed ids, with the device commands, tips and effects it
// reaches recorded in one list, in virtual time.
#pragma once

#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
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
                        std::int64_t pid = kPresentationPid)
        : context(std::move(stored)), vid_(vid), pid_(pid) {
        launch();
    }

    // A new process on the same settings: the doubles again, then the manager.
    void relaunch() {
        context.relaunch();
        launch();
    }

    platform::TestContext context;
    Calls calls;
    SVLaserPenManager* manager = nullptr;

private:
    void launch() {
        context.setShared<HIDDevice>(std::make_unique<devicesim::ReceiverAt>(vid_, pid_));
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingCommands>(calls));
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingHidCommands>(calls));
        context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>(calls));
        manager = &context.setShared<SVLaserPenManager>(std::make_unique<RecordingEffects>(calls));
    }
    std::int64_t vid_, pid_;
};

} // namespace pointertest
