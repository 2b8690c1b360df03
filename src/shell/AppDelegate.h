// The application's delegate and the shell's hub: it brings the system up in a fixed order once the
// application has finished launching, holds the main window and the status item, follows the device
// links' notifications and answers the application's life cycle (reopen, resign active, terminate).
// The operations later pages fill in are virtual and do the least they promise until then.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Application.h"
#include "shell/SVAlertContent.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class SelectionCapture;
}

namespace ui {
class ImageView;
class Popover;
class StatusItem;
class View;
class Window;
} // namespace ui

class MineViewController;
class MouseSettingViewController;
class QZEventMonitor;
class SVAuthorityManagementWindowController;
class SVButton;
class SVClipboardSelectionCapture;
class SVBaseViewController;
class SVGuideViewController;
class SVTabItem;

// One sidebar entry as the sidebar was built: the title in the UI language of that moment, the pictures
// when not selected and when selected, and the page it shows.
struct SVSidebarEntry {
    std::string name;
    std::string icon;
    std::string selectIcon;
    int viewTag = 0;
};

class AppDelegate : public ui::Application::Delegate {
public:
    AppDelegate();
    ~AppDelegate() override;
    static AppDelegate& sharedInstance();

    // Shows the alert as a sheet on the main window, or on its own while the window is off screen, and
    // tells `completion`, when given, which button closed it (1000 for the first, 1001 for the second ...).
    // Until the window exists the alert goes to the log, so what the user should have read is kept; such
    // an alert is never answered.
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
    // The second half: the first-run UI language, the main window's panes, the eight pages and the
    // sidebar.
    virtual void configUI();
    // Activates the application and shows the main window, hidden again at once without a device.
    virtual void openApp();
    // Rebuilds the sidebar for the connected device and selects the device's default page.
    virtual void configLeftItem();
    // Re-localises the logo, the sidebar titles and the status item.
    virtual void configTitle();
    // Selects the entry and shows its page; the account page also fetches the user's information.
    void itemClicked(SVTabItem& item);
    // Selects the entry at that position of the sidebar as a click would; past the entries it logs.
    void manualSelectedItemWithIndex(std::size_t index);
    // Shows or hides the low-battery picture and, at most once a minute, the low-battery tip.
    virtual void updateElectricInfo();
    // Closes the no-device popover when the application goes to the background.
    virtual void applicationWillResignActive();
    // The four mouse monitors, each over our windows and other programs', in this order: a left drag sets
    // the drag flag; a left release ends it with the selection's capture; a left press closes the
    // no-device popover; a left or right press hides the search button and the translation window.
    virtual void startMouseMonitors();
    // Rebuilds the status item for the connection state, from any thread (the work runs on the main one).
    virtual void addStatusItem();
    // Toggles the no-device popover under the status item's icon.
    void itemPopoverAction();
    // The status menu's quit: the device gets its own pop-up web site back, a pointer hears the host go
    // off line, and the application ends a second later.
    virtual void exitApp();
    // Binds "SnipShortcutKey" to the screenshot translation; a rebuild for a connected device binds again.
    void bindSnipShortcut();
    // The screenshot hot key: snipping only with its switch on and a device connected.
    void snipShortcutKeyPressed();

    // The search button for selected text, in its 20 x 20 window at the status level; made on first read,
    // the window ordered front then.
    const std::shared_ptr<ui::Window>& searchWindow();
    const std::shared_ptr<SVButton>& searchBtn();
    // Hides the search button and the main window and translates the captured selection.
    void searchBtnClicked();
    // Where the last left or right press happened, in screen points.
    ui::Point lastPoint() const { return lastPoint_; }
    bool isDragging() const { return dragging_; }
    // The passive key tap's callback: a copy the user makes while the clipboard capture runs is kept. Every
    // event is handed back unchanged.
    static platform::InputEvent keyDownTapCallback(const platform::InputEvent& event);
    // The left Control key holds Control (this desktop's copy modifier, where the Mac's is the left
    // Command key).
    static bool isCopyKeyPressed(const platform::InputEvent& event);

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
    const std::shared_ptr<ui::Popover>& popover();
    bool isShow() const { return isShow_; }

    // The main window's panes and the page stack, by page tag.
    static constexpr int kPageCount = 8;
    // A press and the tray's click it causes arrive this close together.
    static constexpr double kSamePressSeconds = 0.5;
    const std::shared_ptr<ui::View>& leftView() const { return leftView_; }
    const std::shared_ptr<ui::View>& rightView() const { return rightView_; }
    const std::shared_ptr<ui::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<SVBaseViewController>& page(int tag) const { return pages_.at(tag); }
    MouseSettingViewController* mouseSettingVC() const;
    MineViewController* mineVC() const;
    const std::vector<SVSidebarEntry>& btnConfigArr() const { return btnConfigArr_; }
    const std::vector<std::shared_ptr<SVTabItem>>& btnArr() const { return btnArr_; }
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::ImageView>& lowElectricImageView();
    bool showLowElectric() const { return showLowElectric_; }

protected:
    // The page of that tag in the stack; made once by configUI.
    virtual std::shared_ptr<SVBaseViewController> makePage(int tag) const;

private:
    void showWindowWithoutStatusArea();
    void noteDrag(const platform::InputEvent&) { dragging_ = true; }
    void captureSelection(const platform::InputEvent& event);
    void dismissSearchButton(const platform::InputEvent& event);
    void closePopoverOnPress(const platform::InputEvent& event);
    // The installed capture of the desktop's own selection, else the clipboard's.
    platform::SelectionCapture& selectionCapture();
    void makeMainWindow();
    void makePages();
    void chooseFirstRunLanguage();
    void showLogo();
    void rebuildStatusItem();
    void observeNotifications();
    void createCommandTables();
    void openCompanion();
    void bleMouseConnect();
    void bleMouseDisConnect();
    void vantrelUSBConnectDeviceNotification();
    void vantrelUSBRomveDeviceNotification();

    platform::ObserverBag observers_;
    platform::ObserverToken titleObserver_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::View> leftView_;
    std::shared_ptr<ui::View> rightView_;
    std::shared_ptr<ui::ImageView> logoImageView_;
    std::array<std::shared_ptr<SVBaseViewController>, kPageCount> pages_;
    std::vector<SVSidebarEntry> btnConfigArr_;
    std::vector<std::shared_ptr<SVTabItem>> btnArr_;
    int selectIndex_ = 0;
    std::shared_ptr<ui::StatusItem> statusItem_;
    std::shared_ptr<ui::Popover> popover_;
    std::shared_ptr<SVGuideViewController> guideVC_;
    std::vector<std::shared_ptr<QZEventMonitor>> mouseMonitors_;
    std::shared_ptr<ui::Window> searchWindow_;
    std::shared_ptr<SVButton> searchBtn_;
    std::shared_ptr<SVClipboardSelectionCapture> clipboardCapture_;
    ui::Point lastPoint_;
    bool dragging_ = false;
    std::shared_ptr<ui::ImageView> lowElectricImageView_;
    // When a press closed the popover while the tray did not say where the icon is, so the icon's own
    // click arriving after it does not open the popover again.
    std::optional<double> pressClosedPopoverAt_;
    bool isShow_ = false;
    bool showLowElectric_ = false;
    bool isShowAIWindow_ = false;
    bool isFirstShow_ = false;
};
