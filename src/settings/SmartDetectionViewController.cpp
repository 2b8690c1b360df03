#include "settings/SmartDetectionViewController.h"

#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVCheckNetWorkScene.h"
#include "core/net/SVGetAppKeyScene.h"
#include "core/net/SVHttpRequestManager.h"
#include "device/DeviceNotifications.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVScrollPage.h"

#include <algorithm>

namespace {

struct LineImages {
    const char* normal;
    const char* error;
};
constexpr LineImages kLines[3] = {{"5_line1_icon", "5_line1_error_icon"},
                                  {"5_line2_icon", "5_line2_error_icon"},
                                  {"5_line3_icon", "5_line3_error_icon"}};

constexpr ui::Color kBand = svkit::rgb(241, 244, 248);
constexpr ui::Color kButton = svkit::rgb(12, 165, 192);
constexpr double kBandTop = 20;
constexpr double kBandHeight = 58;
constexpr double kStatusWidth = 470;
constexpr double kStatusHeight = 22;
constexpr double kSectionFont = 20;
constexpr double kSectionHeight = 27;

} // namespace

void SmartDetectionViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void SmartDetectionViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configUI();
    configTitle();
    configData();
}

void SmartDetectionViewController::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    for (const char* name : {devicenote::kUSBInsert, devicenote::kUSBRemove, devicenote::kHadUSBInfo})
        observers_.add(
            centre.addObserver(name, [this](const platform::Notification&) { showMouseStatus(); }));
    showMouseStatus();
    checkNetWork();
}

std::shared_ptr<SVButton> SmartDetectionViewController::addBandButton(const ui::View& leftOf, double gap) {
    auto button = std::make_shared<SVButton>();
    button->setWantsLayer(true);
    button->layer().setBackgroundColor(kButton);
    button->layer().setCornerRadius(4);
    button->setTitleColor(ui::Color{1, 1, 1, 1});
    topView_->addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftOf.rightAnchor()).offset(gap);
        m.centerY().equalTo(topView_->centerYAnchor());
        m.size().equalTo(kButtonSize);
    });
    return button;
}

std::shared_ptr<ui::ImageView> SmartDetectionViewController::addImage(const char* name) {
    auto image = std::make_shared<ui::ImageView>();
    image->setImage(ui::Image::named(name));
    view()->addSubview(image);
    image->make([&](ui::ConstraintMaker& m) { m.size().equalTo(image->image()->size()); });
    return image;
}

std::shared_ptr<SVLabel> SmartDetectionViewController::addIconLabel(const ui::View& icon, double gap) {
    auto label = svsetting::makeLabel(svsetting::kRowFont);
    view()->addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(icon.centerXAnchor());
        m.top().equalTo(icon.bottomAnchor()).offset(gap);
        m.height().equalTo(svsetting::kRowHeight);
    });
    return label;
}

void SmartDetectionViewController::configUI() {
    auto page = makeScrollPage(*view(), kTopInset, false);
    scrollView_ = std::move(page.scrollView);
    contentView_ = std::move(page.contentView);
    auto& root = *view();

    topView_ = std::make_shared<ui::View>();
    topView_->setWantsLayer(true);
    topView_->layer().setBackgroundColor(kBand);
    root.addSubview(topView_);
    topView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(root);
        m.right().equalTo(root);
        m.top().equalTo(root.topAnchor()).offset(kBandTop);
        m.height().equalTo(kBandHeight);
    });
    statusLabel_ = svsetting::makeLabel(svsetting::kRowFont);
    topView_->addSubview(statusLabel_);
    statusLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(topView_->leftAnchor()).offset(kEdge);
        m.centerY().equalTo(topView_->centerYAnchor());
        m.width().greaterThanOrEqualTo(kStatusWidth);
        m.height().equalTo(kStatusHeight);
    });
    detectionBtn_ = addBandButton(*statusLabel_, kEdge);
    detectionBtn_->setAction([this](ui::Control&) { detectionBtnClicked(); });
    repairBtn_ = addBandButton(*detectionBtn_, kButtonGap);
    repairBtn_->setAction([this](ui::Control&) { repairBtnClicked(); });

    functionLabel1_ = svsetting::makeLabel(kSectionFont);
    root.addSubview(functionLabel1_);
    functionLabel1_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(root.leftAnchor()).offset(kEdge);
        m.top().equalTo(topView_->bottomAnchor()).offset(30);
        m.height().equalTo(kSectionHeight);
    });

    mouseImageView_ = addImage("5_mouse_icon");
    mouseImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(root.leftAnchor()).offset(92);
        m.top().equalTo(functionLabel1_->bottomAnchor()).offset(46);
    });
    mouseLabel_ = addIconLabel(*mouseImageView_, 0);
    usbImageView_ = addImage("5_client");
    usbImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(mouseImageView_->rightAnchor()).offset(82);
        m.centerY().equalTo(mouseImageView_->centerYAnchor());
    });
    usbLabel_ = addIconLabel(*usbImageView_, 5);
    for (int i = 0; i < 3; ++i)
        lines_[i] = addImage(kLines[i].normal);
    lines_[0]->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(usbImageView_->leftAnchor()).offset(-15);
        m.centerY().equalTo(usbImageView_->centerYAnchor());
    });
    lines_[1]->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(usbImageView_->rightAnchor()).offset(26);
        m.bottom().equalTo(usbImageView_->topAnchor());
    });
    lines_[2]->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(usbImageView_->rightAnchor()).offset(26);
        m.top().equalTo(usbImageView_->bottomAnchor());
    });
    networkOutImageView_ = addImage("5_network_out_icon");
    networkOutImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(usbImageView_->rightAnchor()).offset(88);
        m.top().equalTo(functionLabel1_->topAnchor()).offset(5);
    });
    networkOutLabel_ = addIconLabel(*networkOutImageView_, 0);
    networkInImageView_ = addImage("5_network_in_icon");
    networkInImageView_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(networkOutImageView_->centerXAnchor());
        m.top().equalTo(networkOutImageView_->bottomAnchor()).offset(76);
    });
    networkInLabel_ = addIconLabel(*networkInImageView_, 0);

    contentView_->setFrame(
        {0, 0, contentView_->frame().size.width, std::max(0.0, scrollView_->frame().height())});
}

void SmartDetectionViewController::configTitle() {
    statusLabel_->setStringValue(svsetting::text(kAllClearText));
    detectionBtn_->setTitle(svsetting::text("一键检测"));
    repairBtn_->setTitle(svsetting::text("重置驱动"));
    functionLabel1_->setStringValue(svsetting::text("1."));
    mouseLabel_->setStringValue(svsetting::text("鼠标"));
    usbLabel_->setStringValue(svsetting::text("电脑"));
    networkOutLabel_->setStringValue(svsetting::text("公网"));
    networkInLabel_->setStringValue(svsetting::text("Sorvane"));
}

void SmartDetectionViewController::showLine(int index, bool ok) {
    lines_[index]->setImage(ui::Image::named(ok ? kLines[index].normal : kLines[index].error));
    if (!ok) statusLabel_->setStringValue(svsetting::text(kFaultText));
}

void SmartDetectionViewController::showMouseStatus() {
    showLine(0, SVUserInfoData::sharedInstance().isConnect());
}

void SmartDetectionViewController::checkNetWork() {
    auto& http = SVHttpRequestManager::sharedInstance();
    const std::shared_ptr<SVNetBaseScene> probes[] = {std::make_shared<SVCheckNetWorkScene>(),
                                                      std::make_shared<SVGetAppKeyScene>()};
    for (int i = 0; i < 2; ++i) {
        probes[i]->setMyParameters(nlohmann::ordered_json());
        std::weak_ptr<bool> alive = alive_;
        http.httpRequestWithScene(probes[i], [this, alive, line = i + 1](bool success, const SVHttpResult&) {
            if (alive.lock()) showLine(line, success);
        });
    }
}

void SmartDetectionViewController::check() {
    statusLabel_->setStringValue(svsetting::text(kAllClearText));
    showMouseStatus();
    checkNetWork();
}

void SmartDetectionViewController::detectionBtnClicked() {
    check();
}

void SmartDetectionViewController::repairBtnClicked() {
    HIDDevice::sharedManager().openHIDDevice();
    std::weak_ptr<bool> alive = alive_;
    delayInvokeThrottled(
        "SmartDetectionViewController.repair",
        [this, alive] {
            if (alive.lock()) check();
        },
        {}, kRepairThrottle);
}
