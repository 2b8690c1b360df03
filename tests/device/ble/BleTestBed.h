// What the Bluetooth LE link tests share: a test context with the Bluetooth LE side of the device
// simulator, recording doubles in place of the neighbours the link calls, the link's notifications and
// log lines in order, and a way to bring a simulated mouse up to a ready link.
#pragma once

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/ReceiverTestBed.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"
#include "shell/SVPopupWindowTool.h"
#include "support/BleDeviceSimulator.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bletest {

using devicesim::Bytes;

using receivertest::RecordingPointer;
using receivertest::RecordingTips;
using receivertest::RecordingVoice;

inline std::string hex(const Bytes& bytes) {
    std::string text;
    char pair[4];
    for (auto b : bytes) {
        std::snprintf(pair, sizeof pair, text.empty() ? "%02X" : " %02X", b);
        text += pair;
    }
    return text;
}

inline std::vector<std::string> hexAll(const std::vector<Bytes>& frames) {
    std::vector<std::string> out;
    for (const auto& frame : frames)
        out.push_back(hex(frame));
    return out;
}

struct TestBed {
    platform::TestContext context;
    devicesim::BleDeviceSimulator simulator;
    RecordingVoice& voice = context.setShared<SVAudioMonitorService>(std::make_unique<RecordingVoice>());
    RecordingTips& tips = context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>());
    RecordingPointer& pointer = context.setShared<SVLaserPenManager>(std::make_unique<RecordingPointer>());
    std::vector<std::string> notifications;
    std::vector<double> progress;
    std::vector<std::string> logLines;
    platform::ObserverBag observers;
    platform::Log::Sink previousSink;

    TestBed() {
        for (const char* name :
             {devicenote::kBleConnect, devicenote::kBleDisConnect, devicenote::kHadUSBInfo,
              devicenote::kHadElectricInfo, devicenote::kUpdateLightingEffects,
              devicenote::kUpdateMouseLeftOrRightHandBehavior, devicenote::kUpdateOTASuccess,
              devicenote::kUpdateOTAFail, devicenote::kUpdateOTACancel})
            observers.add(context.notificationCenter().addObserver(
                name, [this](const platform::Notification& n) { notifications.push_back(n.name); }));
        observers.add(context.notificationCenter().addObserver(
            devicenote::kUpdateOTAProgress,
            [this](const platform::Notification& n) { progress.push_back(n.number.value_or(-1)); }));
        previousSink = platform::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    ~TestBed() { platform::Log::setSink(previousSink); }

    SVUserInfoData& user() { return SVUserInfoData::sharedInstance(); }
    SVMouseInfoItem& item() { return user().mouseInfoItem(); }
    SVBLEManager& link() { return SVBLEManager::sharedInstance(); }
    SVBLEMouseCommandManager& commands() { return SVBLEMouseCommandManager::sharedInstance(); }

    void settle() { context.loop.runUntilIdle(); }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(notifications.begin(), notifications.end(), name));
    }
    // A mouse in range, found by the scan and connected until its link is ready; what happened on the
    // way is forgotten.
    devicesim::SimulatedBleMouse& connect(devicesim::BleMouseSpec spec = {}) {
        auto& mouse = simulator.addMouse(std::move(spec));
        link().startScan();
        settle();
        forget();
        seen = mouse.commands().size();
        return mouse;
    }
    void forget() {
        notifications.clear();
        progress.clear();
        logLines.clear();
        voice.codes.clear();
        tips.tips.clear();
    }
    // Frames the mouse received since the last call.
    std::vector<std::string> received(const devicesim::SimulatedBleMouse& mouse) {
        const auto all = mouse.commands();
        std::vector<Bytes> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        return hexAll(fresh);
    }
    std::size_t seen = 0;
};

} // namespace bletest
