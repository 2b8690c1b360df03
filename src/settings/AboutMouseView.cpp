#include "settings/AboutMouseView.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVUploadBurnerInfoScene.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/update/SVOTAUpdateManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/SVKitColors.h"

#include <string>

namespace {

// The remote control's update goes its own way in the device link, with or without a downloaded file.
constexpr std::uint64_t kRemoteControlType = 4;
constexpr const char* kFeatures =
    "语音打字，语音翻译，语音搜索，语音控制\n划词翻译，截图识别，截图翻译，按键宏定义";
constexpr const char* kCancelTitle = "取消升级";
constexpr const char* kNineSpaces = "         ";
constexpr double kVersionGap = 30;
constexpr double kVersionHeight = 17;
constexpr double kSmallFont = 12;
constexpr double kFeatureMaxWidth = 856;
constexpr double kFeatureRightInset = 100;
constexpr double kProgressRightInset = 60;
// The feature list's height is its text's plus this; the pane adds the rest of kFixedHeight around it.
constexpr double kFeaturePadding = 10;

// What each kind's button sends and shows.
struct Kind {
    const char* idleTitle;
    bool (SVOTAUpdateManager::*available)();
    void (SVMouseCommandManager::*start)();
    void (SVMouseCommandManager::*cancel)();
    void (SVOTAUpdateManager::*deleteFile)();
};
const Kind& kind(std::int64_t which) {
    static const Kind mouse{"升级设备固件", &SVOTAUpdateManager::needUpdate,
                            &SVMouseCommandManager::sendStartOTAData,
                            &SVMouseCommandManager::sendCancelOTAData, &SVOTAUpdateManager::deleteOTAFile};
    static const Kind receiver{"升级接收器固件", &SVOTAUpdateManager::needUpdateDongle,
                               &SVMouseCommandManager::sendStartOTADongleData,
                               &SVMouseCommandManager::sendCancelOTADongleData,
                               &SVOTAUpdateManager::deleteDongleOTAFile};
    return which == AboutMouseView::kReceiver ? receiver : mouse;
}

std::string appVersion() {
    return platform::Context::current().config().value("shortVersion");
}

void tip(const char* text, const char* image) {
    SVPopupWindowTool::sharedInstance().showTipMessage(svsetting::text(text), image);
}

} // namespace

std::shared_ptr<AboutMouseView> AboutMouseView::create() {
    auto view = std::make_shared<AboutMouseView>();
    view->configUI();
    view->configTitle();
    view->configData();
    view->registerForDraggedTypes({ui::kFileURLDragType});
    return view;
}

std::shared_ptr<SVLabel> AboutMouseView::addLabel(double fontSize, ui::Color color, const ui::View* above,
                                                  double gap, double height) {
    auto label = svsetting::makeLabel(fontSize);
    label->setTextColor(color);
    addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        if (above)
            m.top().equalTo(above->bottomAnchor()).offset(gap);
        else
            m.top().equalTo(topAnchor());
        m.height().equalTo(height);
    });
    return label;
}

std::shared_ptr<SVButton> AboutMouseView::addUpdateButton(const ui::View* leftOf) {
    auto button = std::make_shared<SVButton>();
    button->setWantsLayer(true);
    button->layer().setBackgroundColor(svkit::kTeal);
    button->layer().setCornerRadius(5);
    button->setTitleColor(ui::Color{1, 1, 1, 1});
    button->setAction([this](ui::Control& sender) { updateBtnClicked(sender); });
    addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        if (leftOf)
            m.left().equalTo(leftOf->rightAnchor()).offset(10);
        else
            m.left().equalTo(leftAnchor());
        m.top().equalTo(instructionTextView_->bottomAnchor()).offset(20);
        m.size().equalTo(kButtonSize);
    });
    return button;
}

void AboutMouseView::configUI() {
    titleLabel_ = addLabel(svsetting::kTitleFont, svkit::kPrimaryText, nullptr, 0, svsetting::kTitleHeight);
    versionLabel_ =
        addLabel(kSmallFont, svkit::kSecondaryText, titleLabel_.get(), kVersionGap, kVersionHeight);
    tipLabel_ = addLabel(svsetting::kTitleFont, svkit::kPrimaryText, versionLabel_.get(), kVersionGap,
                         svsetting::kTitleHeight);
    instructionTextView_ = std::make_shared<SVTextView>();
    instructionTextView_->setMaxWidth(kFeatureMaxWidth);
    addSubview(instructionTextView_);
    instructionTextView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor()).offset(-kFeatureRightInset);
        m.top().equalTo(tipLabel_->bottomAnchor()).offset(10);
        instructionLabelHeightCon_ = m.height().equalTo(0).constraint();
    });
    updateBtn_ = addUpdateButton(nullptr);
    updateDongleBtn_ = addUpdateButton(updateBtn_.get());
    updateTipLabel_ = addLabel(kSmallFont, svkit::kSecondaryText, updateBtn_.get(), 5, 20);
    showUpdateBtnStatus();
}

void AboutMouseView::configTitle() {
    auto& user = SVUserInfoData::sharedInstance();
    const auto& item = user.mouseInfoItem();
    const bool disabled = user.isDisableDevice();
    const std::string version = appVersion();
    titleLabel_->setStringValue(svsetting::text("关于AI鼠标"));
    versionLabel_->setStringValue(
        "SN:" + (disabled ? std::string() : item.sn()) + kNineSpaces + svsetting::text("软件版本：") + " V" +
        version + kNineSpaces + svsetting::text("固件版本：") + " " +
        (disabled ? std::string() : item.firmwareVersion()) + "(" + user.productCode() + ")");
    tipLabel_->setStringValue(svsetting::text("版本说明") + "V" + version);
    instructionTextView_->setString(svsetting::text(kFeatures));
    const double textH = instructionTextView_->textH();
    instructionLabelHeightCon_->setConstant(textH + kFeaturePadding);
    viewHeight_ = textH + kFixedHeight;
    showUpdateState();
    updateTipLabel_->setStringValue(svsetting::text("升级后如果连接不上请重新配对"));
    showUpdateBtnStatus();
    for (ui::View* view :
         std::initializer_list<ui::View*>{updateBtn_.get(), updateDongleBtn_.get(), updateTipLabel_.get()})
        view->setHidden(true);
}

void AboutMouseView::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    const auto on = [&](const char* name, std::function<void(const platform::Notification&)> handler) {
        observers_.add(centre.addObserver(name, std::move(handler)));
    };
    on(devicenote::kHadUSBInfo, [this](const platform::Notification&) { configTitle(); });
    on(devicenote::kUpdateFirmwareVersion, [this](const platform::Notification&) { configTitle(); });
    on(devicenote::kUpdateOTAProgress,
       [this](const platform::Notification& n) { updateOTAProgressNotification(n); });
    on(devicenote::kUpdateOTASuccess,
       [this](const platform::Notification&) { updateOTASuccessNotification(); });
    on(devicenote::kUpdateOTAFail, [this](const platform::Notification&) { updateOTAFailNotification(); });
    on(devicenote::kUpdateOTACancel,
       [this](const platform::Notification&) { updateOTACancelNotification(); });
    on(devicenote::kUpdateOTAStatus, [this](const platform::Notification&) { showUpdateBtnStatus(); });
    updateStatus_ = kNone;
    showUpdateState();
}

void AboutMouseView::showUpdateBtnStatus() {
    updateBtn_->setHidden(false);
    updateDongleBtn_->setHidden(false);
}

void AboutMouseView::showUpdateState() {
    for (const std::int64_t which : {kMouse, kReceiver}) {
        auto& button = which == kMouse ? *updateBtn_ : *updateDongleBtn_;
        button.setTitle(svsetting::text(updateStatus_ == which ? kCancelTitle : kind(which).idleTitle));
        // While one kind's transfer runs the other kind's button waits, so two transfers never overlap.
        button.setEnabled(updateStatus_ == kNone || updateStatus_ == which);
    }
}

void AboutMouseView::updateBtnClicked(ui::Control& sender) {
    const std::int64_t which = &sender == updateDongleBtn_.get() ? kReceiver : kMouse;
    const Kind& k = kind(which);
    auto& commands = SVMouseCommandManager::sharedInstance();
    if (updateStatus_ == which) {
        (commands.*k.cancel)();
        updateStatus_ = kNone;
        showUpdateState();
        return;
    }
    if (updateStatus_ != kNone) return;
    auto& updates = SVOTAUpdateManager::sharedInstance();
    const bool remote = which == kMouse &&
                        SVUserInfoData::sharedInstance().mouseInfoItem().deviceType() == kRemoteControlType;
    if (!(updates.*k.available)() && !remote) {
        tip("当前是最新版本", "info_icon");
        return;
    }
    (commands.*k.start)();
    updateStatus_ = which;
    showUpdateState();
}

void AboutMouseView::makeProgress() {
    custompro_ = std::make_shared<CustomProgress>();
    custompro_->setMaxValue(100);
    custompro_->setWantsLayer(true);
    addSubview(custompro_);
    custompro_->bgimg()->setWantsLayer(true);
    custompro_->bgimg()->layer().setBackgroundColor(ui::Color{1, 1, 1, 1});
    custompro_->leftimg()->setWantsLayer(true);
    custompro_->leftimg()->layer().setBackgroundColor(svkit::kTeal);
    custompro_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(updateDongleBtn_->rightAnchor()).offset(10);
        m.right().equalTo(rightAnchor()).offset(-kProgressRightInset);
        m.top().equalTo(updateBtn_->topAnchor());
        m.bottom().equalTo(updateBtn_->bottomAnchor());
    });
    progressLabel_ = svsetting::makeLabel(svsetting::kRowFont);
    progressLabel_->setTextColor(svkit::kTeal);
    addSubview(progressLabel_);
    progressLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(custompro_->rightAnchor()).offset(5);
        m.top().equalTo(custompro_->topAnchor());
        m.bottom().equalTo(custompro_->bottomAnchor());
    });
}

void AboutMouseView::updateOTAProgressNotification(const platform::Notification& note) {
    if (!custompro_) makeProgress();
    const auto percent = static_cast<std::int64_t>(note.number.value_or(0));
    custompro_->setPresent(percent);
    progressLabel_->setStringValue(std::to_string(percent) + "%");
    custompro_->setHidden(false);
}

void AboutMouseView::endTransfer() {
    if (custompro_) {
        custompro_->setPresent(0);
        progressLabel_->setStringValue("");
        custompro_->setHidden(true);
    }
    updateStatus_ = kNone;
    showUpdateState();
}

void AboutMouseView::updateOTASuccessNotification() {
    const std::int64_t finished = updateStatus_;
    tip("升级成功", "success_icon");
    SVUserInfoData::sharedInstance().setIsNeedUpLoadBurnerInfo(true);
    if (finished != kNone) (SVOTAUpdateManager::sharedInstance().*kind(finished).deleteFile)();
    endTransfer();
    showUpdateBtnStatus();
}

void AboutMouseView::updateOTAFailNotification() {
    endTransfer();
    tip("升级失败", "error_icon");
}

void AboutMouseView::updateOTACancelNotification() {
    endTransfer();
    tip("升级取消", "info_icon");
}

void AboutMouseView::uploadBurnerInfo() {
    auto& user = SVUserInfoData::sharedInstance();
    auto scene = std::make_shared<SVUploadBurnerInfoScene>();
    scene->setChannel(platform::Context::current().config().value("burnerInfoChannel"));
    scene->setFirmwareVersion(user.mouseInfoItem().firmwareVersion());
    scene->setSoftVersion(user.productCode());
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(scene, [](bool success, const SVHttpResult&) {
        if (success) SVUserInfoData::sharedInstance().setIsNeedUpLoadBurnerInfo(false);
    });
}
