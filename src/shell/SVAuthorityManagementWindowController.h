// The permission window's controller: it checks what the desktop must grant the app (typing into other
// applications and watching keys, following the receivers, reading the screen), shows one row per
// permission with its state, and sends the user to our help on granting it. The first check that finds
// Accessibility granted installs the key tap, once per process.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/input/EventMonitorPort.h"
#include "platform/ui/WindowController.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SVButton;
class SVLabel;

class SVAuthorityManagementWindowController : public ui::WindowController, public ui::Window::Delegate {
public:
    // Wide enough that a description (10 + 310) and its button (50, 20 from the edge) never overlap
    // inside the 30-point margins.
    static constexpr ui::Size kWindowSize{480, 400};
    static constexpr int kRowCount = 3;

    SVAuthorityManagementWindowController() = default;
    ~SVAuthorityManagementWindowController() override;
    static SVAuthorityManagementWindowController& sharedInstance();

    // Runs the three checks; with `showWindow`, when something is missing, the window (loaded now if it
    // was not) comes to the front as the key window of the active application.
    virtual void checkPermission(bool showWindow);
    // Brings the window to the front; becoming key checks again.
    void showWindow() override;

    // The window's content in the UI language of now, then the three checks.
    void initSubViews();
    void startMonitorAuxiliaryFunction();
    void startMonitorInputMonitoringPermission();
    void startMonitorScreenRecordingPermission();
    // Highlights the row of that background button.
    void itemClicked(const SVButton& rowButton);
    void selectBtnClicked(const SVButton& addButton);
    // Opens the help on granting row 0, 1 or 2; any other row does nothing.
    void selectAuthorityWithIndex(std::int64_t index);

    void windowDidBecomeKey(ui::Window& window) override;

    const std::shared_ptr<SVLabel>& tipLabel();
    const std::shared_ptr<ui::View>& permissionsView();
    const std::vector<std::shared_ptr<SVButton>>& btnBgViewArr() const { return btnBgViewArr_; }
    const std::shared_ptr<SVButton>& auxiliaryFunctionBtn() const { return addButtons_[0]; }
    const std::shared_ptr<SVButton>& inputMonitoringBtn() const { return addButtons_[1]; }
    const std::shared_ptr<SVButton>& screenRecordingBtn() const { return addButtons_[2]; }
    bool isAllOpenAuthority() const { return isAllOpenAuthority_; }
    bool isAllowAuxiliaryFunction() const { return isAllowAuxiliaryFunction_; }

protected:
    void loadWindow() override;
    void windowDidLoad() override;

private:
    // The row's button shows the tick (granted) or "添加" on teal (missing); a missing one clears
    // isAllOpenAuthority. Before the window is loaded there are no rows, only the flag.
    void showState(int row, bool granted);
    void installKeyTap();
    void buildRow(int row, const std::string& title, const std::string& description);

    std::shared_ptr<SVLabel> tipLabel_;
    std::shared_ptr<ui::View> permissionsView_;
    std::vector<std::shared_ptr<SVButton>> btnBgViewArr_;
    std::array<std::shared_ptr<SVButton>, kRowCount> addButtons_;
    bool isAllOpenAuthority_ = false;
    bool isAllowAuxiliaryFunction_ = false;
    platform::EventMonitorToken keyTap_ = 0;
    platform::ObserverToken titleObserver_;
};
