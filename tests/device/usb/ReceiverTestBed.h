// What the receiver-link tests share: a test context with the device simulator, recording doubles in place
// of the neighbours the link calls, the link's notifications and log lines in order, and hex helpers.
#pragma once

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/audio/FakeSystemVolume.h"
#include "platform/foundation/Log.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "pointer/SVLaserPenManager.h"
#include "shell/SVPopupWindowTool.h"
#include "support/DeviceFrames.h"
#include "support/DeviceSimulator.h"
#include "support/ReceiverAt.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace receivertest {

class RecordingCommands : public SVHidCommandManager {
public:
    void startTimer() override {
        ++pollStarts;
        SVHidCommandManager::startTimer();
    }
    int pollStarts = 0;
};

class RecordingPointer : public SVLaserPenManager {
public:
    void changeLaserPenStatus(bool initial) override { ++(initial ? starts : steps); }
    void showLaserPenEffect() override { ++shows; }
    void dismissEffect() override {
        ++dismissals;
        // The effect counts as ended; the real dismiss draws on a toolkit these tests leave out.
        setHasShowEffecf(false);
    }
    void clearDraw() override { ++clears; }
    int starts = 0, steps = 0, shows = 0, dismissals = 0, clears = 0;
};

class RecordingVoice : public SVAudioMonitorService {
public:
    void hidCallbackType(std::int64_t code) override { codes.push_back(code); }
    void cancelAsr() override {
        ++cancels;
        SVAudioMonitorService::cancelAsr();
    }
    std::vector<std::int64_t> codes;
    int cancels = 0;
};

class RecordingTips : public SVPopupWindowTool {
public:
    void showTipMessage(const std::string& text, const std::string& image) override {
        tips.push_back(text + " [" + image + "]");
    }
    std::vector<std::string> tips;
};

class RecordingBluetooth : public SVBLEManager {
public:
    void cancelPeripheralConnection() override { ++cancels; }
    void startScan() override { ++scans; }
    int cancels = 0, scans = 0;
};

class RecordingLink : public HIDDevice {
public:
    void usbhidDidRecvData(std::span<const std::uint8_t> report) override {
        reports.emplace_back(report.begin(), report.end());
    }
    std::vector<std::vector<std::uint8_t>> reports;
};

// A status report of a receiver without key setting: the report id, then bytes 1 to 8.
inline devicesim::Bytes status(std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes) {
    devicesim::Bytes report(9, 0);
    report[0] = 0x0D;
    for (const auto& [index, value] : bytes)
        report[index] = value;
    return report;
}

using devicesim::ReceiverAt;

// How often `text` occurs among the lines (log lines, notification names).
inline std::size_t count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
}

inline std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char pair[3];
    for (auto b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        text += pair;
    }
    return text;
}

// A report of `length` bytes that starts with the given hex digits and is zero after them.
inline std::string padded(const std::string& prefix, std::size_t length) {
    std::string text = prefix;
    if (text.size() < length * 2) text.append(length * 2 - text.size(), '0');
    return text;
}

struct TestBed {
    platform::TestContext context;
    devicesim::DeviceSimulator simulator;
    RecordingCommands& commands =
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingCommands>());
    RecordingPointer& pointer = context.setShared<SVLaserPenManager>(std::make_unique<RecordingPointer>());
    RecordingVoice& voice = context.setShared<SVAudioMonitorService>(std::make_unique<RecordingVoice>());
    RecordingTips& tips = context.setShared<SVPopupWindowTool>(std::make_unique<RecordingTips>());
    RecordingBluetooth& bluetooth = context.setShared<SVBLEManager>(std::make_unique<RecordingBluetooth>());
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    platform::FakeSystemVolume& volume =
        context.setService<platform::SystemVolume>(std::make_unique<platform::FakeSystemVolume>(0.5));
    std::vector<std::string> notifications;
    std::vector<std::string> logLines;
    platform::ObserverBag observers;
    platform::Log::Sink previousSink;

    TestBed() {
        for (const char* name : {devicenote::kUSBInsert, devicenote::kUSBRemove, devicenote::kHadUSBInfo,
                                 devicenote::kHadElectricInfo, devicenote::kUpdateDPIItem,
                                 devicenote::kUpdateFirmwareVersion, devicenote::kUpdateTitle})
            observers.add(context.notificationCenter().addObserver(
                name, [this](const platform::Notification& n) { notifications.push_back(n.name); }));
        previousSink = platform::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    ~TestBed() { platform::Log::setSink(previousSink); }

    SVUserInfoData& user() { return SVUserInfoData::sharedInstance(); }
    SVMouseInfoItem& item() { return user().mouseInfoItem(); }
    HIDDevice& link() { return HIDDevice::sharedManager(); }

    // Starts the link's monitor and lets every callback the simulator queued run.
    void start() {
        link().startMonitor();
        settle();
    }
    void settle() { context.loop.runUntilIdle(); }
    devicesim::SimulatedReceiver& plug(devicesim::ReceiverSpec spec) {
        auto& receiver = simulator.plugReceiver(std::move(spec));
        settle();
        return receiver;
    }
    // A receiver opened on its vendor interface, its open's device-info request gone out, and the record
    // of what happened so far cleared.
    devicesim::SimulatedReceiver& open(std::uint16_t vid, std::uint16_t pid, std::uint16_t version = 0x100) {
        start();
        auto& receiver = plug({vid, pid, version, "SER-1", {{0xFF91, 1}}});
        context.loop.advance(1.1);
        forget(receiver);
        return receiver;
    }
    void forget(const devicesim::SimulatedReceiver& receiver) {
        notifications.clear();
        logLines.clear();
        voice.codes.clear();
        tips.tips.clear();
        bluetooth.cancels = bluetooth.scans = 0;
        seen = receiver.writtenReports().size();
    }
    // Hands one frame to the parser, as the receiver link does, and lets 1 s pass for what follows it.
    void parse(const std::vector<std::uint8_t>& frame, double then = 0) {
        SVHidCommandManager::sharedInstance().eventTypeConvertDataToHexStr(frame, nullptr);
        if (then > 0) context.loop.advance(then);
    }
    // Reports written since the last `forget` or `sent`, as hex without their zero padding.
    std::vector<std::string> sent(const devicesim::SimulatedReceiver& receiver) {
        context.loop.advance(0.5); // the writer's gaps
        std::vector<std::string> out;
        const auto reports = receiver.writtenReports();
        for (std::size_t i = seen; i < reports.size(); ++i) {
            auto text = hex(reports[i].bytes);
            while (text.size() > 2 && text.ends_with("00"))
                text.resize(text.size() - 2);
            out.push_back(text);
        }
        seen = reports.size();
        return out;
    }
    std::size_t seen = 0;

    std::vector<std::string> written(const devicesim::SimulatedReceiver& receiver) const {
        std::vector<std::string> out;
        for (const auto& report : receiver.writtenReports())
            out.push_back(hex(report.bytes));
        return out;
    }
};

} // namespace receivertest
