// What the receiver-link tests share: a test context with the device simulator, recording doubles in place
// of the neighbours the link calls, the link's notifications and log lines in order, and hex helpers.
#pragma once

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"
#include "support/DeviceSimulator.h"
#include "support/TestContext.h"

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
    void changeLaserPenStatus(bool initial) override { starts += initial ? 1 : 0; }
    int starts = 0;
};

class RecordingLink : public HIDDevice {
public:
    void usbhidDidRecvData(std::span<const std::uint8_t> report) override {
        reports.emplace_back(report.begin(), report.end());
    }
    std::vector<std::vector<std::uint8_t>> reports;
};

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
    std::vector<std::string> notifications;
    std::vector<std::string> logLines;
    platform::ObserverBag observers;
    platform::Log::Sink previousSink;

    TestBed() {
        for (const char* name :
             {"kUSBInsertNotification", "kUSBRemoveNotification", "HadUSBInfoNotification"})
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
    std::vector<std::string> written(const devicesim::SimulatedReceiver& receiver) const {
        std::vector<std::string> out;
        for (const auto& report : receiver.writtenReports())
            out.push_back(hex(report.bytes));
        return out;
    }
};

} // namespace receivertest
