#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/audio/FakeAudioDevices.h"
#include "shell/AppDelegate.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
    void cancelPeripheralConnection() override { calls.push_back("cancelPeripheralConnection"); }
    Calls& calls;
};

struct RecordingUsbCommands : SVHidCommandManager {
    explicit RecordingUsbCommands(Calls& calls) : calls(calls) {}
    void invalidateTimer() override { calls.push_back("usb invalidateTimer"); }
    Calls& calls;
};

struct RecordingFacade : SVMouseCommandManager {
    explicit RecordingFacade(Calls& calls) : calls(calls) {}
    void startTimer() override { calls.push_back("refresh start"); }
    void invalidateTimer() override { calls.push_back("refresh stop"); }
    void sendGetMouseInfoData() override { calls.push_back("sendGetMouseInfoData"); }
    void sendClosePopUpWebSiteData() override { calls.push_back("sendClosePopUpWebSiteData"); }
    Calls& calls;
};

struct Links {
    platform::TestContext context;
    Calls calls;
    platform::FakeAudioDevices& audio =
        context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
    RecordingReceiver& receiver = context.setShared<HIDDevice>(std::make_unique<RecordingReceiver>(calls));
    RecordingBle& ble = context.setShared<SVBLEManager>(std::make_unique<RecordingBle>(calls));
    RecordingUsbCommands& usb =
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingUsbCommands>(calls));
    RecordingFacade& facade =
        context.setShared<SVMouseCommandManager>(std::make_unique<RecordingFacade>(calls));
    SVUserInfoData& user = SVUserInfoData::sharedInstance();
    AppDelegate& app = AppDelegate::sharedInstance();

    void post(const char* name) {
        calls.clear();
        context.notificationCenter().post(name);
    }
};

TEST(AppDelegateDevices, StartUpStartsBothLinksAndPicksTheReceiversMicrophone) {
    Links links;
    links.audio.add("USB_Audio", "sorvane", true, false);
    const auto microphone = links.audio.add("USB_Audio", "Sorvane", true, false);
    links.facade.setIsFromMicData(true);
    // Receivers without key setting always take the computer's microphone, whatever the flag says.
    links.user.setIsSupportKeySetting(true);

    links.app.configData();

    EXPECT_FALSE(links.facade.isFromMicData());
    EXPECT_EQ(links.calls, (Calls{"startMonitor", "startScan"}));
    ASSERT_EQ(links.audio.setCalls().size(), 1u);
    EXPECT_EQ(links.audio.setCalls().front().second, microphone);
}

TEST(AppDelegateDevices, OneReceiverNamesItsMicrophoneAfterItsBrand) {
    Links links;
    EXPECT_EQ(AppDelegate::receiverAudioName(), "Sorvane");
    links.receiver.vid = 0x25CA;
    links.receiver.pid = 0x24AC;
    EXPECT_EQ(AppDelegate::receiverAudioName(), "TARNIC");
}

TEST(AppDelegateDevices, ABluetoothMouseTakesOverFromTheReceiverAndIsAskedForItsInfoOnceSettled) {
    Links links;
    links.app.configData();
    links.user.setBleConnect(true);

    links.post(devicenote::kBleConnect);
    // The link reports ready again for later characteristics; the request still goes out once.
    links.context.loop.advance(2.0);
    links.context.notificationCenter().post(devicenote::kBleConnect);

    EXPECT_EQ(links.user.chipPlan(), 2);
    EXPECT_TRUE(links.user.isSupportKeySetting());
    EXPECT_EQ(links.calls, (Calls{"refresh start", "usb invalidateTimer", "closeHIDDevice", "refresh start",
                                  "usb invalidateTimer", "closeHIDDevice"}));
    links.calls.clear();
    links.context.loop.advance(2.9);
    EXPECT_TRUE(links.calls.empty());
    links.context.loop.advance(0.2);
    EXPECT_EQ(links.calls, (Calls{"sendGetMouseInfoData", "sendClosePopUpWebSiteData"}));
}

TEST(AppDelegateDevices, ABluetoothMouseLeavingHandsBackToTheReceiver) {
    Links links;
    links.app.configData();
    links.user.setChipPlan(2);
    links.user.setIsSupportKeySetting(true);

    links.post(devicenote::kBleDisConnect);

    EXPECT_EQ(links.user.chipPlan(), 0);
    EXPECT_FALSE(links.user.isSupportKeySetting());
    EXPECT_EQ(links.calls, (Calls{"refresh stop", "openHIDDevice"}));
}

TEST(AppDelegateDevices, TheReceiverComingAndGoingDropsAndRestartsTheBluetoothSearch) {
    struct Case {
        const char* note;
        bool connected;
        Calls expected;
    };
    const Case cases[] = {
        {devicenote::kUSBInsert, true, {"cancelPeripheralConnection", "refresh start"}},
        {devicenote::kUSBRemove, false, {"startScan", "refresh stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        Links links;
        links.app.configData();
        links.user.setMouseIsConnect(c.connected);
        links.post(c.note);
        EXPECT_EQ(links.calls, c.expected);
    }
}

TEST(AppDelegateDevices, NothingIsObservedBeforeStartUp) {
    Links links;
    links.post(devicenote::kUSBRemove);
    EXPECT_TRUE(links.calls.empty());
}

} // namespace
