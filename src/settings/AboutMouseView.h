// The about and firmware-update pane of the software page: product title, serial number and versions,
// the version note and feature list, and one button per firmware kind (mouse, receiver) that starts or
// cancels that kind's transfer, with the device link's progress. Its height is its feature text's + 234.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/DraggingDestination.h"
#include "platform/ui/LayoutConstraint.h"
#include "shell/SVTextView.h"
#include "shell/widgets/CustomProgress.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <cstdint>
#include <memory>

class AboutMouseView final : public SVBaseView, public ui::DraggingDestination {
public:
    // The title, version rows and update buttons around the feature text.
    static constexpr double kFixedHeight = 234;
    // The two update buttons under the feature text.
    static constexpr ui::Size kButtonSize{100, 30};
    // Which transfer this pane started: none, the mouse's or the receiver's.
    enum UpdateKind : std::int64_t { kNone = 0, kMouse = 1, kReceiver = 2 };

    // Builds the pane; its subviews' constraints want it owned, so it is made here and nowhere else.
    static std::shared_ptr<AboutMouseView> create();

    double viewHeight() const { return viewHeight_; }
    std::int64_t updateStatus() const { return updateStatus_; }
    bool isUpdating() const { return updateStatus_ != kNone; }

    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<SVLabel>& versionLabel() const { return versionLabel_; }
    const std::shared_ptr<SVLabel>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<SVTextView>& instructionTextView() const { return instructionTextView_; }
    const std::shared_ptr<SVButton>& updateBtn() const { return updateBtn_; }
    const std::shared_ptr<SVButton>& updateDongleBtn() const { return updateDongleBtn_; }
    const std::shared_ptr<CustomProgress>& custompro() const { return custompro_; }
    const std::shared_ptr<SVLabel>& progressLabel() const { return progressLabel_; }
    const std::shared_ptr<SVLabel>& updateTipLabel() const { return updateTipLabel_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void showUpdateBtnStatus();
    void updateBtnClicked(ui::Control& sender);
    void updateOTAProgressNotification(const platform::Notification& note);
    void updateOTASuccessNotification();
    void updateOTAFailNotification();
    void updateOTACancelNotification();
    // Sends the hardware record (channel, firmware version, product code) to the back-end server.
    void uploadBurnerInfo();

    ui::DragOperation draggingEntered(const ui::DraggingInfo&) override { return ui::DragOperations::Copy; }
    // The pane takes file drops and does nothing with them.
    bool performDragOperation(const ui::DraggingInfo&) override { return true; }

private:
    std::shared_ptr<SVLabel> addLabel(double fontSize, ui::Color color, const ui::View* above, double gap,
                                      double height);
    std::shared_ptr<SVButton> addUpdateButton(const ui::View* leftOf);
    void makeProgress();
    // The bar emptied and hidden after a transfer ended, however it ended; the kind back to idle.
    void endTransfer();
    // Each button's title and whether it takes clicks follow the running kind.
    void showUpdateState();

    std::shared_ptr<SVLabel> titleLabel_, versionLabel_, tipLabel_, progressLabel_, updateTipLabel_;
    std::shared_ptr<SVTextView> instructionTextView_;
    std::shared_ptr<ui::LayoutConstraint> instructionLabelHeightCon_;
    std::shared_ptr<SVButton> updateBtn_, updateDongleBtn_;
    std::shared_ptr<CustomProgress> custompro_;
    std::int64_t updateStatus_ = kNone;
    double viewHeight_ = 0;
    platform::ObserverBag observers_;
};
