// The application's delegate and the shell's hub: it brings the system up in a fixed order once the
// application has finished launching, holds the main window and the status item, follows the device
// links' notifications and answers the application's life cycle (reopen, resign active, terminate).
// The operations later pages fill in are virtual and do the least they promise until then.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "shell/SVAlertContent.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class StatusItem;
class Window;
} // namespace ui

class SVAuthorityManagementWindowController;

class AppDelegate : public ui::Application::Delegate {
public:
    AppDelegate();
    ~AppDelegate() override;
    static AppDelegate& sharedInstance();

    // Shows the alert as a sheet on the application's main window and tells `completion`, when given,
    // which button closed it (1000 for the first, 1001 for the second ...). Until the window exists the
    // alert goes to the log, so what the user should have read is kept; such an alert is never answered.
    virtual void showSheet(const SVAlertContent& alert, std::function<void(int response)> completion = {});

    // --- life cycle ---
    // configData, configUI, the permission check, the reachability probe, the companion application and
    // the log line that says start-up is complete.
    void applicationDidFinishLaunching() override;
    void applicationDidResignActive() override { applicationWillResignActive(); }
    // Not connected: the tip "设备未连接" first; then, either way, the main window (openApp).
    bool applicationShouldHandleReopen(bool hasVisibleWindows) override;
    // Nothing is flushed: every setting is written when it changes.
    void applicationWillTerminate() override {}
    // Asks the application to end.
    void terminate();

    // The first half of start-up: the settings, the device links, the status item, the observers, the
    // monitors and the screenshot hot key, in that order.
    virtual void configData();
    // The second half: the main window's panes, pages and sidebar.
    virtual void configUI() {}
    // Activates the application and shows the main window, hidden again at once without a device.
    virtual void openApp() {}
    virtual void configLeftItem() {}
    virtual void configTitle() {}
    virtual void updateElectricInfo() {}
    // Closes the no-device popover when the application goes to the background.
    virtual void applicationWillResignActive() {}
    // The search button's four mouse monitors.
    virtual void startMouseMonitors() {}
    // The status item's rebuild for the connection state: made once, its picture by the state, and the
    // device-information refresh running while a device is connected.
    virtual void addStatusItem();
    // Binds "SnipShortcutKey" to the screenshot translation; a rebuild for a connected device binds again.
    void bindSnipShortcut();
    // The screenshot hot key: snipping only with its switch on and a device connected.
    void snipShortcutKeyPressed();

    // The name the receiver's microphone goes by; one receiver carries its brand's name instead.
    static std::string receiverAudioName();

    // The main window; none until the main window's page is built.
    const std::shared_ptr<ui::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) { window_ = std::move(window); }
    bool isShowAIWindow() const { return isShowAIWindow_; }
    void setIsShowAIWindow(bool shown) { isShowAIWindow_ = shown; }
    // From start-up until the first connection has opened the main window.
    bool isFirstShow() const { return isFirstShow_; }
    void setIsFirstShow(bool first) { isFirstShow_ = first; }
    // Made on first use.
    static SVAuthorityManagementWindowController& authorityManagementWindowController();
    const std::shared_ptr<ui::StatusItem>& statusItem() const { return statusItem_; }

private:
    void observeNotifications();
    void createCommandTables();
    void openCompanion();
    void bleMouseConnect();
    void bleMouseDisConnect();
    void vantrelUSBConnectDeviceNotification();
    void vantrelUSBRomveDeviceNotification();

    platform::ObserverBag observers_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::StatusItem> statusItem_;
    bool isShowAIWindow_ = false;
    bool isFirstShow_ = false;
};
