#include "account/MineContentView.h"

#include "General/QZKit/QZMake.h"
#include "account/SVAccountStyle.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr ui::Color kBackground = svkit::rgb(241, 244, 248);
constexpr std::array<const char*, MineContentView::kCaptionCount> kCaptions{
    "我的设备", "自动删除录音", "录音过程中指示灯熄灭", "电量:", "固件版本:", "设备序列号:"};
// What each caption stands under: the title under the panel's top, the switch rows under the picture and
// each other, the information rows under the row before, with their gaps.
struct CaptionPlace {
    int above; // the caption number above, 0 for the device picture, -1 for the panel's top
    double gap;
};
constexpr std::array<CaptionPlace, MineContentView::kCaptionCount> kPlaces{{
    {-1, MineContentView::kTitleTop},
    {0, MineContentView::kPictureGap},
    {2, MineContentView::kSwitchRowGap},
    {3, MineContentView::kSwitchRowGap},
    {4, MineContentView::kInfoRowGap},
    {5, MineContentView::kInfoRowGap},
}};
} // namespace

std::shared_ptr<MineContentView> MineContentView::create() {
    auto view = std::make_shared<MineContentView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(kBackground);
    view->configUI();
    view->configTitle();
    view->configData();
    return view;
}

void MineContentView::configUI() {
    for (SVButton* button : {&autoDelRecordBtn(), &ledBtn()}) {
        qz_setIsOn(*button, false);
        showSwitch(*button);
    }
}

void MineContentView::configTitle() {
    for (int number = 1; number <= kCaptionCount; ++number)
        tipLabel(number).setStringValue(svaccount::text(kCaptions[number - 1]));
    deviceImageView().setImage(ui::Image::named("6_mouse_icon"));
    deviceNameLabel().setStringValue("Sorvane-M1");
    electricLabel().setStringValue("100%");
    firmwareVersionLabel().setStringValue(svaccount::text("版本") + "1.0.0");
    updateDeviceInfo();
}

void MineContentView::configData() {
    deviceObserver_ = platform::Context::current().notificationCenter().addObserver(
        devicenote::kHadUSBInfo, [this](const platform::Notification&) { updateDeviceInfo(); });
}

void MineContentView::updateDeviceInfo() {
    snLabel().setStringValue(SVUserInfoData::sharedInstance().mouseInfoItem().sn());
}

void MineContentView::showSwitch(SVButton& button) {
    button.setImage(ui::Image::named(qz_isOn(button) ? "2_switch_on_icon" : "2_switch_off_icon"));
}

SVLabel& MineContentView::tipLabel(int number) {
    auto& label = tipLabels_.at(number - 1);
    if (label) return *label;
    const bool title = number == 1;
    label = svaccount::makeLabel(title ? kTitleFont : kRowFont, svkit::kPrimaryText);
    addSubview(label);
    const CaptionPlace place = kPlaces[number - 1];
    const ui::View* above = place.above < 0    ? nullptr
                            : place.above == 0 ? static_cast<ui::View*>(&deviceImageView())
                                               : &tipLabel(place.above);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kLeft);
        if (above)
            m.top().equalTo(above->bottomAnchor()).offset(place.gap);
        else
            m.top().equalTo(topAnchor()).offset(place.gap);
        m.height().equalTo(title ? kTitleHeight : kRowHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *label;
}

ui::ImageView& MineContentView::deviceImageView() {
    if (deviceImageView_) return *deviceImageView_;
    deviceImageView_ = std::make_shared<ui::ImageView>();
    addSubview(deviceImageView_);
    const ui::View& title = tipLabel(1);
    deviceImageView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(title.leftAnchor());
        m.top().equalTo(title.bottomAnchor()).offset(kPictureGap);
        m.size().equalTo(kPictureSize);
    });
    return *deviceImageView_;
}

SVLabel& MineContentView::deviceNameLabel() {
    if (deviceNameLabel_) return *deviceNameLabel_;
    deviceNameLabel_ = svaccount::makeLabel(kRowFont, svkit::kPrimaryText);
    addSubview(deviceNameLabel_);
    const ui::View& picture = deviceImageView();
    deviceNameLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(picture.rightAnchor()).offset(kNameGap);
        m.centerY().equalTo(picture.centerYAnchor());
        m.height().equalTo(kRowHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return *deviceNameLabel_;
}

std::shared_ptr<SVButton> MineContentView::makeSwitch(const ui::View& caption,
                                                      void (MineContentView::*handler)(SVButton&)) {
    auto button = std::make_shared<SVButton>();
    button->setAction(
        [this, handler](ui::Control& sender) { (this->*handler)(static_cast<SVButton&>(sender)); });
    addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(caption.rightAnchor()).offset(kSwitchGap);
        m.centerY().equalTo(caption.centerYAnchor());
        m.size().equalTo(kSwitchSize);
    });
    return button;
}

SVButton& MineContentView::autoDelRecordBtn() {
    if (!autoDelRecordBtn_)
        autoDelRecordBtn_ = makeSwitch(tipLabel(2), &MineContentView::autoDelRecordBtnClicked);
    return *autoDelRecordBtn_;
}

SVButton& MineContentView::ledBtn() {
    if (!ledBtn_) ledBtn_ = makeSwitch(tipLabel(3), &MineContentView::ledBtnClicked);
    return *ledBtn_;
}

// A light value in the column at kValueLeft, level with its caption.
std::shared_ptr<SVLabel> MineContentView::makeValue(const ui::View& caption) {
    auto label = svaccount::makeLabel(kRowFont, svkit::kPrimaryText, svaccount::kLight);
    addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kValueLeft);
        m.centerY().equalTo(caption.centerYAnchor());
        m.height().equalTo(kRowHeight);
        m.width().greaterThanOrEqualTo(0);
    });
    return label;
}

SVLabel& MineContentView::electricLabel() {
    if (!electricLabel_) electricLabel_ = makeValue(tipLabel(4));
    return *electricLabel_;
}

SVLabel& MineContentView::firmwareVersionLabel() {
    if (!firmwareVersionLabel_) firmwareVersionLabel_ = makeValue(tipLabel(5));
    return *firmwareVersionLabel_;
}

SVLabel& MineContentView::snLabel() {
    if (!snLabel_) snLabel_ = makeValue(tipLabel(6));
    return *snLabel_;
}
