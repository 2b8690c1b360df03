#include "core/HNLLocalizedString.h"
#include "core/SVAppLog.h"
#include "core/SVLanguageManager.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/ui/StatusItem.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/SVUncaughtExceptionHandler.h"
#include "shell/ShellTestBed.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace shelltest;
namespace key = platform::mackey;
namespace flag = platform::macflag;

TEST(AppDelegateStartUp, LaunchRunsBothHalvesInOrderAndTheTablesAfterItReturns) {
    ShellTestBed bed;
    bed.app.recordStatusItem = true;
    // Differs from the next device only in the case of its name. The choice must respect case, so
    // the second one is selected.
    bed.audio.add("USB_Audio", "sorvane", true, false);
    const auto microphone = bed.audio.add("USB_Audio", "Sorvane", true, false);
    // Starts as true so that the reset during launch can be seen.
    bed.facade.setIsFromMicData(true);

    bed.app.applicationDidFinishLaunching();

    EXPECT_EQ(bed.calls, (Calls{"startMonitor", "openApp", "addStatusItem", "hiddenWindow", "cancelAsr",
                                "refresh stop", "startCenterMouseMonitor", "startMouseMonitors", "startScan",
                                "configUI", "checkPermission YES"}));
    EXPECT_TRUE(bed.app.isFirstShow());
    EXPECT_EQ(bed.ui.app().appearance(), ui::Application::Appearance::Light);
    EXPECT_FALSE(bed.facade.isFromMicData());
    EXPECT_EQ(SVLanguageManager::sharedInstance().asrLanguageType(), 1);
    // Launch must have put its own handler in place of the one that was there before the bed.
    EXPECT_NE(SVUncaughtExceptionHandler::getHandler(), bed.crashHandlers.previous());
    EXPECT_TRUE(platform::ShortcutValidator::sharedValidator().allowAnyShortcutWithOptionModifier());
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(bed.audio.setCalls().size(), 1u);
    EXPECT_EQ(bed.audio.setCalls().front().second, microphone);
    const std::string log = bed.appLog();
    const auto done = log.find("configData完成-------");
    ASSERT_NE(done, std::string::npos) << log;
    // Wants three line breaks in a row after the address entry. Without that entry the search
    // would start at npos, find nothing and fail too.
    EXPECT_NE(log.find("\n\n\n", log.find("macAdress")), std::string::npos) << log;
    // The finishing line also begins with configData, so this holds only if an earlier line
    // announces the start.
    EXPECT_LT(log.find("configData"), done);
    EXPECT_GT(log.find("启动完成------"), done);

    bed.calls.clear();
    // The tables are made on the next turn of the loop. Moving no time forward is enough to run
    // it.
    bed.context.loop.advance(0);
    EXPECT_EQ(bed.calls, (Calls{"create DBCommonCmdList", "create DBCustomizeCmdList"}));
}

TEST(AppDelegateStartUp, TheCompanionNamedByTheDeploymentIsOpenedOnce) {
    // An empty name means that no companion is configured, and nothing may be launched then.
    for (const std::string companion : {"", "com.sorvane.Companion.desktop"}) {
        ShellTestBed bed;
        auto& workspace =
            bed.context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
        // Set before launch, which is when the name is read.
        bed.context.config().set("companionDesktopFileId", companion);
        bed.app.applicationDidFinishLaunching();
        EXPECT_EQ(workspace.launchedApplications,
                  companion.empty() ? std::vector<std::string>{} : std::vector<std::string>{companion});
    }
}

TEST(AppDelegateStartUp, TheShellsObserversCallTheirPages) {
    const std::pair<const char*, const char*> cases[] = {
        {devicenote::kHadUSBInfo, "configLeftItem"},
        {devicenote::kHadElectricInfo, "updateElectricInfo"},
        {devicenote::kUpdateTitle, "configLeftItem"},
        {"kUpdateLeftItemNotification", "configLeftItem"},
    };
    ShellTestBed bed;
    bed.app.configData();
    for (const auto& [note, handler] : cases) {
        SCOPED_TRACE(note);
        bed.post(note);
        // Comparing the whole record proves that each note calls its one handler and nothing else.
        // It works without clearing in the loop because post() starts a new record.
        EXPECT_EQ(bed.calls, Calls{handler});
    }
}

TEST(AppDelegateStartUp, TheStatusItemIsMadeOnceAndShowsTheConnection) {
    ShellTestBed bed;
    bed.app.configData();
    ASSERT_EQ(bed.ui.statusBar().items().size(), 1u);
    // The reference stays in use after the second addStatusItem(), which must update this item and
    // not replace it.
    ui::StatusItem& item = *bed.ui.statusBar().items().front();
    EXPECT_EQ(item.button().image()->name(), "Icon_Dis");
    EXPECT_EQ(item.button().toolTip(), "Quendrix");

    // addStatusItem() reads the flag, so it has to change first; the picture goes from Icon_Dis to
    // Icon.
    bed.user.setMouseIsConnect(true);
    bed.app.addStatusItem();
    ASSERT_EQ(bed.ui.statusBar().items().size(), 1u);
    EXPECT_EQ(item.button().image()->name(), "Icon");
    ASSERT_TRUE(item.menu());
    EXPECT_EQ(item.menu()->items().size(), 2u);
}

TEST(AppDelegateStartUp, TheScreenshotKeySnipsOnlyWithItsSwitchOnAndADevice) {
    struct Case {
        bool switchOn, connected, snips;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.switchOn) + " " + std::to_string(c.connected));
        ShellTestBed bed;
        bed.app.configData();
        // Both conditions are set after start-up has registered the key, so they must be read when
        // the key is pressed.
        bed.user.setScreenshotsTranslateSwitch(c.switchOn);
        bed.user.setMouseIsConnect(c.connected);
        bed.calls.clear();
        // Option+S is the registered default.
        EXPECT_TRUE(bed.hotKeys.press(key::S, flag::Option));
        EXPECT_EQ(bed.calls, c.snips ? Calls{"snipTranslate"} : Calls{});
    }
}

TEST(AppDelegateStartUp, AStoredScreenshotShortcutBeatsTheDefault) {
    ShellTestBed bed;
    // Stored before configData(), which binds the key.
    bed.context.defaults.setObject("SnipShortcutKey",
                                   {{"keyCode", key::A}, {"modifierFlags", flag::Command}});
    bed.user.setMouseIsConnect(true);
    bed.app.configData();
    bed.calls.clear();
    // The default must not be registered beside the stored shortcut, so Option+S finds no taker.
    EXPECT_FALSE(bed.hotKeys.press(key::S, flag::Option));
    EXPECT_TRUE(bed.hotKeys.press(key::A, flag::Command));
    // The switch is not touched in this test, and the key still snips, so it is on unless turned
    // off.
    EXPECT_EQ(bed.calls, Calls{"snipTranslate"});
}

TEST(AppDelegateStartUp, AConnectedRebuildBindsTheScreenshotKeyTheReceiverTookAway) {
    ShellTestBed bed;
    bed.app.configData();
    auto& binder = platform::ShortcutBinder::sharedBinder();
    // Puts the binder in the state that the receiver leaves behind, with the key unbound.
    binder.breakBindingWithDefaultsKey("SnipShortcutKey");
    bed.app.addStatusItem();
    // Building the item again without a device must leave the key alone; only the connected
    // rebuild below binds it.
    EXPECT_FALSE(binder.isBound("SnipShortcutKey"));
    bed.user.setMouseIsConnect(true);
    bed.app.addStatusItem();
    EXPECT_EQ(binder.grabbedShortcut("SnipShortcutKey"), (platform::Shortcut{key::S, flag::Option}));
    // One registration in all: binding again must not leave a second grab of the same key.
    EXPECT_EQ(bed.hotKeys.count(), 1u);
}

TEST(AppDelegateStartUp, ReopeningShowsTheMainWindowAndWithoutADeviceSaysSoFirst) {
    struct Case {
        bool connected;
        Calls expected;
    };
    // The order inside a case counts: the tip about the missing device comes before the window
    // opens.
    const Case cases[] = {{false, {"tip 设备未连接 info_icon", "openApp"}}, {true, {"openApp"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connected);
        ShellTestBed bed;
        bed.user.setMouseIsConnect(c.connected);
        bed.ui.app().setDelegate(&bed.app);
        bed.ui.app().reopen();
        // The application holds a plain pointer to the delegate, so it is cleared before the bed
        // goes at the end of the pass.
        bed.ui.app().setDelegate(nullptr);
        EXPECT_EQ(bed.calls, c.expected);
    }
}

} // namespace
