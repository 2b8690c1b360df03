#include "device/SVMouseCommandManager.h"

#include "core/SVUserInfoData.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "support/TestContext.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// One recording double for both links: every routed operation notes its name with the link's.
template <class Link> class Recording : public Link {
public:
    Recording(Calls& calls, std::string prefix) : calls_(calls), prefix_(std::move(prefix)) {}

    void sendGetMouseInfoData() override { note("sendGetMouseInfoData"); }
    void sendOpenMicData() override { note("sendOpenMicData"); }
    void sendCloseMicData() override { note("sendCloseMicData"); }
    void sendOpenLedData() override { note("sendOpenLedData"); }
    void sendCloseLedData() override { note("sendCloseLedData"); }
    void sendOpenPopUpWebSiteData() override { note("sendOpenPopUpWebSiteData"); }
    void sendClosePopUpWebSiteData() override { note("sendClosePopUpWebSiteData"); }
    void sendSetDpiData(std::int64_t i) override { note("sendSetDpiData " + std::to_string(i)); }
    void sendOpenRGBLogoLEDData() override { note("sendOpenRGBLogoLEDData"); }
    void sendCloseRGBLogoLEDData() override { note("sendCloseRGBLogoLEDData"); }
    void sendKeyCommandDataKeyCode1(std::int64_t m, std::int64_t k) override {
        note("sendKeyCommandDataKeyCode1 " + std::to_string(m) + " " + std::to_string(k));
    }
    void sendSetBurnerInfoPID(std::int64_t p, std::int64_t v, std::int64_t d, std::int64_t o, std::int64_t t,
                              std::int64_t w) override {
        note("sendSetBurnerInfoPID " + std::to_string(p + v + d + o + t + w));
    }
    void sendGetLightingEffectsModeData() override { note("sendGetLightingEffectsModeData"); }
    void sendGetLightingEffectsBrightnessData() override { note("sendGetLightingEffectsBrightnessData"); }
    void sendGetLightingEffectsSpeedData() override { note("sendGetLightingEffectsSpeedData"); }
    void sendGetLightingEffectsColorData() override { note("sendGetLightingEffectsColorData"); }
    void sendGetMouseLeftOrRightHandBehavior() override { note("sendGetMouseLeftOrRightHandBehavior"); }
    void sendSetLightingEffectsModeData(std::int64_t x) override { note("mode " + std::to_string(x)); }
    void sendSetLightingEffectsBrightnessData(std::int64_t x) override {
        note("brightness " + std::to_string(x));
    }
    void sendSetLightingEffectsSpeedData(std::int64_t x) override { note("speed " + std::to_string(x)); }
    void sendSetLightingEffectsColorData(std::int64_t x) override { note("color " + std::to_string(x)); }
    void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t x) override {
        note("hand " + std::to_string(x));
    }
    void sendLaserPenDpiData(std::int64_t x) override { note("sendLaserPenDpiData " + std::to_string(x)); }
    void sendLaserPenShakeEffectData(double s) override {
        note("shake " + std::to_string(static_cast<int>(s)));
    }
    void sendLaserPenModeData(std::int64_t x) override { note("sendLaserPenModeData " + std::to_string(x)); }
    void sendLaserPenEnterMouseStatusData() override { note("sendLaserPenEnterMouseStatusData"); }
    void sendLaserPenQuitMouseStatusData() override { note("sendLaserPenQuitMouseStatusData"); }
    void sendGetReceiveData() override { note("sendGetReceiveData"); }
    void sendStartOTAData() override { note("sendStartOTAData"); }
    void sendOTAFileData() override { note("sendOTAFileData"); }
    void sendEndOTAData() override { note("sendEndOTAData"); }
    void sendCancelOTAData() override { note("sendCancelOTAData"); }

protected:
    void note(const std::string& what) { calls_.push_back(prefix_ + what); }

private:
    Calls& calls_;
    std::string prefix_;
};

class RecordingUsb : public Recording<SVHidCommandManager> {
public:
    using Recording::Recording;
    void sendSearchMouseConnectStatusData() override { note("sendSearchMouseConnectStatusData"); }
    void sendStartOTADongleData() override { note("sendStartOTADongleData"); }
    void sendOTADongleFileData() override { note("sendOTADongleFileData"); }
    void sendEndOTADongleData() override { note("sendEndOTADongleData"); }
    void sendCancelOTADongleData() override { note("sendCancelOTADongleData"); }
};

enum class Route { either, usbOnly, none };

struct RouteCase {
    const char* name;
    std::function<void(SVMouseCommandManager&)> call;
    std::string noted;
    Route route;
};

const RouteCase kRoutes[] = {
    {"info", [](auto& m) { m.sendGetMouseInfoData(); }, "sendGetMouseInfoData", Route::either},
    {"openMic", [](auto& m) { m.sendOpenMicData(); }, "sendOpenMicData", Route::either},
    {"closeMic", [](auto& m) { m.sendCloseMicData(); }, "sendCloseMicData", Route::either},
    {"openLed", [](auto& m) { m.sendOpenLedData(); }, "sendOpenLedData", Route::either},
    {"closeLed", [](auto& m) { m.sendCloseLedData(); }, "sendCloseLedData", Route::either},
    {"openPopUp", [](auto& m) { m.sendOpenPopUpWebSiteData(); }, "sendOpenPopUpWebSiteData", Route::either},
    {"closePopUp", [](auto& m) { m.sendClosePopUpWebSiteData(); }, "sendClosePopUpWebSiteData",
     Route::either},
    {"dpi", [](auto& m) { m.sendSetDpiData(3); }, "sendSetDpiData 3", Route::either},
    {"rgbOn", [](auto& m) { m.sendOpenRGBLogoLEDData(); }, "sendOpenRGBLogoLEDData", Route::either},
    {"rgbOff", [](auto& m) { m.sendCloseRGBLogoLEDData(); }, "sendCloseRGBLogoLEDData", Route::either},
    {"key", [](auto& m) { m.sendKeyCommandDataKeyCode1(8, 25); }, "sendKeyCommandDataKeyCode1 8 25",
     Route::either},
    {"burner", [](auto& m) { m.sendSetBurnerInfoPID(1, 2, 3, 4, 5, 6); }, "sendSetBurnerInfoPID 21",
     Route::either},
    {"getMode", [](auto& m) { m.sendGetLightingEffectsModeData(); }, "sendGetLightingEffectsModeData",
     Route::either},
    {"getBrightness", [](auto& m) { m.sendGetLightingEffectsBrightnessData(); },
     "sendGetLightingEffectsBrightnessData", Route::either},
    {"getSpeed", [](auto& m) { m.sendGetLightingEffectsSpeedData(); }, "sendGetLightingEffectsSpeedData",
     Route::either},
    {"getColor", [](auto& m) { m.sendGetLightingEffectsColorData(); }, "sendGetLightingEffectsColorData",
     Route::either},
    {"getHand", [](auto& m) { m.sendGetMouseLeftOrRightHandBehavior(); },
     "sendGetMouseLeftOrRightHandBehavior", Route::either},
    {"setMode", [](auto& m) { m.sendSetLightingEffectsModeData(1); }, "mode 1", Route::either},
    {"setBrightness", [](auto& m) { m.sendSetLightingEffectsBrightnessData(2); }, "brightness 2",
     Route::either},
    {"setSpeed", [](auto& m) { m.sendSetLightingEffectsSpeedData(3); }, "speed 3", Route::either},
    {"setColor", [](auto& m) { m.sendSetLightingEffectsColorData(4); }, "color 4", Route::either},
    {"setHand", [](auto& m) { m.sendSetMouseLeftOrRightHandBehaviorData(1); }, "hand 1", Route::either},
    {"penDpi", [](auto& m) { m.sendLaserPenDpiData(2); }, "sendLaserPenDpiData 2", Route::either},
    {"penShake", [](auto& m) { m.sendLaserPenShakeEffectData(2.0); }, "shake 2", Route::either},
    {"penMode", [](auto& m) { m.sendLaserPenModeData(1); }, "sendLaserPenModeData 1", Route::either},
    {"penEnter", [](auto& m) { m.sendLaserPenEnterMouseStatusData(); }, "sendLaserPenEnterMouseStatusData",
     Route::either},
    {"penQuit", [](auto& m) { m.sendLaserPenQuitMouseStatusData(); }, "sendLaserPenQuitMouseStatusData",
     Route::either},
    {"receive", [](auto& m) { m.sendGetReceiveData(); }, "sendGetReceiveData", Route::either},
    {"refresh", [](auto& m) { m.checkElectricStatus(); }, "sendGetMouseInfoData", Route::either},
    {"search", [](auto& m) { m.sendSearchMouseConnectStatusData(); }, "sendSearchMouseConnectStatusData",
     Route::usbOnly},
    {"otaStart", [](auto& m) { m.sendStartOTAData(); }, "sendStartOTAData", Route::either},
    {"otaFile", [](auto& m) { m.sendOTAFileData(); }, "sendOTAFileData", Route::either},
    {"otaEnd", [](auto& m) { m.sendEndOTAData(); }, "sendEndOTAData", Route::either},
    {"otaCancel", [](auto& m) { m.sendCancelOTAData(); }, "sendCancelOTAData", Route::either},
    {"dongleStart", [](auto& m) { m.sendStartOTADongleData(); }, "sendStartOTADongleData", Route::usbOnly},
    {"dongleFile", [](auto& m) { m.sendOTADongleFileData(); }, "sendOTADongleFileData", Route::usbOnly},
    {"dongleEnd", [](auto& m) { m.sendEndOTADongleData(); }, "sendEndOTADongleData", Route::usbOnly},
    {"dongleCancel", [](auto& m) { m.sendCancelOTADongleData(); }, "sendCancelOTADongleData", Route::usbOnly},
    {"copyPaste", [](auto& m) { m.sendCopyAndPasteData(1); }, "", Route::none},
    {"copyPasteRelease", [](auto& m) { m.sendCopyAndPasteReleaseData(); }, "", Route::none},
    {"resetKey", [](auto& m) { m.sendResetKeyStatusData(); }, "", Route::none},
};

struct Facade {
    platform::TestContext context;
    Calls calls;
    RecordingUsb& usb =
        context.setShared<SVHidCommandManager>(std::make_unique<RecordingUsb>(calls, "usb: "));
    Recording<SVBLEMouseCommandManager>& ble = context.setShared<SVBLEMouseCommandManager>(
        std::make_unique<Recording<SVBLEMouseCommandManager>>(calls, "ble: "));
    SVMouseCommandManager& facade = SVMouseCommandManager::sharedInstance();
    SVUserInfoData& user = SVUserInfoData::sharedInstance();

    Facade() { user.setIsSupportKeySetting(true); }
};

class EachRoute : public testing::TestWithParam<RouteCase> {};

TEST_P(EachRoute, TheCommandTakesTheLinkInUse) {
    const RouteCase& c = GetParam();
    for (const bool bluetooth : {false, true}) {
        Facade f;
        f.user.setBleConnect(bluetooth);
        c.call(f.facade);
        Calls expected;
        if (c.route == Route::either) expected = {(bluetooth ? "ble: " : "usb: ") + c.noted};
        if (c.route == Route::usbOnly && !bluetooth) expected = {"usb: " + c.noted};
        EXPECT_EQ(f.calls, expected) << (bluetooth ? "over Bluetooth LE" : "over USB");
    }
}

INSTANTIATE_TEST_SUITE_P(Facade, EachRoute, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FacadeTest, TheLinkIsReadAnewForEveryCommand) {
    Facade f;
    f.facade.sendOpenMicData();
    f.user.setBleConnect(true);
    f.facade.sendCloseMicData();
    EXPECT_EQ(f.calls, (Calls{"usb: sendOpenMicData", "ble: sendCloseMicData"}));
}

TEST(FacadeTest, ThePointerQuitsMouseModeOnlyOnReceiversWithKeySetting) {
    for (const bool bluetooth : {false, true}) {
        Facade f;
        f.user.setIsSupportKeySetting(false);
        f.user.setBleConnect(bluetooth);
        f.facade.sendLaserPenQuitMouseStatusData();
        EXPECT_TRUE(f.calls.empty());
    }
}

TEST(FacadeTest, ThePressTypeGoesToTheLinkInUse) {
    Facade f;
    f.facade.setPressType(35);
    EXPECT_EQ(f.usb.pressType(), 35);
    f.user.setBleConnect(true);
    f.facade.setPressType(36);
    EXPECT_EQ(f.ble.pressType(), 36);
    EXPECT_EQ(f.usb.pressType(), 35);
}

TEST(FacadeTest, TheVoiceFlagFollowsTheLink) {
    Facade f;
    f.ble.setIsStartVoice(true);
    f.user.setBleConnect(true);
    EXPECT_TRUE(f.facade.isStartVoice());
    f.user.setBleConnect(false);
    EXPECT_FALSE(f.facade.isStartVoice()) << "after the Bluetooth LE link dropped, the USB link's flag";
}

TEST(FacadeTest, ReceiversWithoutKeySettingAlwaysTakeTheMicrophone) {
    struct Case {
        bool keySetting;
        std::int64_t plan;
        bool stored;
        bool reads;
    };
    for (const auto& c : {Case{false, 1, false, true}, Case{false, 3, false, false},
                          Case{true, 1, false, false}, Case{true, 6, true, true}}) {
        Facade f;
        f.user.setIsSupportKeySetting(c.keySetting);
        f.user.setChipPlan(c.plan);
        f.facade.setIsFromMicData(c.stored);
        EXPECT_EQ(f.facade.isFromMicData(), c.reads) << c.keySetting << " " << c.plan << " " << c.stored;
    }
}

TEST(FacadeTest, TheRefreshAsksForTheDeviceInformationEvery300Seconds) {
    Facade f;
    f.facade.startTimer();
    f.context.loop.advance(200);
    f.facade.startTimer();
    f.context.loop.advance(299);
    EXPECT_TRUE(f.calls.empty()) << "a second start restarts the period";
    f.context.loop.advance(1);
    EXPECT_EQ(f.calls, (Calls{"usb: sendGetMouseInfoData"}));
    f.context.loop.advance(300);
    EXPECT_EQ(f.calls.size(), 2u);
    f.facade.invalidateTimer();
    EXPECT_FALSE(f.facade.isRefreshing());
    f.context.loop.advance(600);
    EXPECT_EQ(f.calls.size(), 2u);
}

} // namespace
