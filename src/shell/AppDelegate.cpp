#include "shell/AppDelegate.h"

#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/audio/AudioDeviceSwitch.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Context.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/Window.h"
#include "platform/workspace/Workspace.h"
#include "settings/SVKeyPressManager.h"
#include "shell/SVAuthorityManagementWindowController.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/SVUncaughtExceptionHandler.h"
#include "translate/SVTranslateManager.h"
#include "voice/SVCommandViewModel.h"

namespace {

constexpr const char* kSnipShortcutKey = "SnipShortcutKey";
constexpr const char* kCommandTables[] = {"DBCommonCmdList", "DBCustomizeCmdList"};

} // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

AppDelegate& AppDelegate::sharedInstance() {
    return platform::Context::current().shared<AppDelegate>();
}

SVAuthorityManagementWindowController& AppDelegate::authorityManagementWindowController() {
    return SVAuthorityManagementWindowController::sharedInstance();
}

void AppDelegate::applicationDidFinishLaunching() {
    configData();
    configUI();
    showWindowWithoutStatusArea();
    authorityManagementWindowController().checkPermission(true);
    // The reachability probe's callback takes no action, so there is nothing to schedule here: the
    // host stays a deployment setting ("reachabilityProbeHost") for the day it is used.
    openCompanion();
    SVToolManager::writeLog("启动完成------");
}

// The companion of the same maker, when the deployment names one and it is installed.
void AppDelegate::openCompanion() {
    auto& context = platform::Context::current();
    const std::string companion = context.config().value("companionDesktopFileId");
    if (!companion.empty() && context.hasService<platform::Workspace>())
        context.service<platform::Workspace>().launchApplication(companion);
}

void AppDelegate::configData() {
    isFirstShow_ = true;
    ui::Application::shared().setAppearance(ui::Application::Appearance::Light);
    SVMouseCommandManager::sharedInstance().setIsFromMicData(false);
    HIDDevice::sharedManager().startMonitor();
    openApp();
    // Already installed by the entry right after the context, so faults before this point are reported
    // too; installing again changes nothing.
    SVUncaughtExceptionHandler::setDefaultHandler();
    SVLanguageManager::sharedInstance().setAsrLanguageType(1);
    addStatusItem();
    observeNotifications();
    SVKeyPressManager::sharedInstance().startCenterMouseMonitor();
    platform::Context::current().runLoop().post([] { AppDelegate::sharedInstance().createCommandTables(); });
    startMouseMonitors();
    auto& binder = platform::ShortcutBinder::sharedBinder();
    binder.registerDefaultShortcuts(
        {{kSnipShortcutKey, platform::Shortcut{platform::mackey::S, platform::macflag::Option}.toJson()}});
    bindSnipShortcut();
    platform::ShortcutValidator::sharedValidator().setAllowAnyShortcutWithOptionModifier(true);
    selectDefaultInputDeviceNamed(receiverAudioName());
    SVBLEManager::sharedInstance().startScan();
    SVToolManager::writeLog("\n\n");
    SVToolManager::writeLog("configData");
    SVToolManager::writeLog("configData完成-------");
}

void AppDelegate::createCommandTables() {
    auto& store = SVCommandViewModel::sharedInstance();
    for (const char* table : kCommandTables)
        store.createSQLTableWithtableName(table, SVVoiceCommandItem());
}

void AppDelegate::bindSnipShortcut() {
    platform::ShortcutBinder::sharedBinder().bindShortcutWithDefaultsKey(
        kSnipShortcutKey, [] { AppDelegate::sharedInstance().snipShortcutKeyPressed(); });
}

void AppDelegate::snipShortcutKeyPressed() {
    const auto& user = SVUserInfoData::sharedInstance();
    if (user.screenshotsTranslateSwitch() && user.isConnect())
        SVTranslateManager::sharedInstance().snipTranslate();
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows) {
    if (!SVUserInfoData::sharedInstance().isConnect())
        SVPopupWindowTool::sharedInstance().showTipMessage(
            HNLLocalizedString::hnlAppLocalizedString("设备未连接"), "info_icon");
    openApp();
    return hasVisibleWindows;
}

// Without a tray the icon cannot be the way in, so the window stays on screen instead; the icon docks by
// itself when a tray appears later.
void AppDelegate::showWindowWithoutStatusArea() {
    if (!window_ || ui::StatusItem::isStatusAreaAvailable()) return;
    SVToolManager::writeLog("no status area on this desktop: the main window opens instead of the icon");
    ui::Application::shared().activateIgnoringOtherApps(true);
    window_->makeKeyAndOrderFront();
    window_->center();
}

void AppDelegate::terminate() {
    ui::Application::shared().terminate();
}
