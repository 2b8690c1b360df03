#include "settings/PreferencesViewController.h"

#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVScrollPage.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kModeTitles[PreferencesViewController::kModeCount] = {"关闭", "常亮", "呼吸", "跑马灯"};
// Swatch colours of tags 1 to 8; the last, multicolour one shows its picture over white.
constexpr ui::Color kSwatches[PreferencesViewController::kColorCount] = {
    svkit::rgb(255, 0, 0),   svkit::rgb(0, 255, 0),   svkit::rgb(0, 0, 255),     svkit::rgb(255, 255, 0),
    svkit::rgb(0, 255, 255), svkit::rgb(255, 0, 255), svkit::rgb(255, 255, 255), svkit::rgb(255, 255, 255)};
constexpr const char* kColorfulImage = "7_colorful_icon";
constexpr const char* kRadioOn = svsetting::kRadioOnImage;
constexpr const char* kRadioOff = svsetting::kRadioOffImage;
// The marquee mode is missing on this mouse type.
constexpr std::uint64_t kNoMarqueeType = 56;
constexpr std::int64_t kLeftHanded = 1;

constexpr double kFirstRowTop = 20;
constexpr double kRowLeft = 34;
constexpr double kRowGap = 64;
constexpr double kRowHeight = 24;
constexpr double kControlLeft = 27;
constexpr ui::Size kSliderSize{230, 30};
constexpr double kSmallHeight = 17;
constexpr double kSmallFont = 12;
constexpr double kColorRowTop = 47;
constexpr double kSwatchSide = 24;

// The speed slider's cell colours when it is on; grey when the mode has no speed.
constexpr ui::Color kTrack = svkit::rgb(212, 212, 212);
constexpr ui::Color kKnob = svkit::rgb(190, 195, 68);

SVMouseInfoItem& item() {
    return SVUserInfoData::sharedInstance().mouseInfoItem();
}

std::shared_ptr<SVLabel> smallLabel(ui::Color color) {
    auto label = svsetting::makeLabel(kSmallFont);
    label->setTextColor(color);
    return label;
}

} // namespace

void PreferencesViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void PreferencesViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configUI();
    configTitle();
    configData();
}

std::shared_ptr<SVLabel> PreferencesViewController::addRowTitle(const ui::View* above) {
    auto label = svsetting::makeLabel(svsetting::kRowFont);
    contentView_->addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        if (above) {
            m.left().equalTo(modeLabel_->leftAnchor());
            m.top().equalTo(above->bottomAnchor()).offset(kRowGap);
        } else {
            m.left().equalTo(contentView_->leftAnchor()).offset(kRowLeft);
            m.top().equalTo(contentView_->topAnchor()).offset(kFirstRowTop);
        }
        m.height().equalTo(kRowHeight);
    });
    return label;
}

std::shared_ptr<SVButton> PreferencesViewController::addRadio(const SVLabel& row, double left, int tag) {
    auto button = std::make_shared<SVButton>();
    button->setTag(tag);
    button->setImagePosition(ui::Button::ImagePosition::ImageLeft);
    button->setImage(ui::Image::named(kRadioOff));
    button->setFont(ui::Font::systemFont(kButtonFont));
    button->setTitleColor(svkit::kPrimaryText);
    contentView_->addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(row.rightAnchor()).offset(left);
        m.centerY().equalTo(row.centerYAnchor());
        m.size().equalTo(kRadioSize);
    });
    return button;
}

PreferencesViewController::SliderRow PreferencesViewController::addSlider(const SVLabel& row, double max) {
    SliderRow made{std::make_shared<SVSliderCell>(), smallLabel(svkit::kSecondaryText),
                   smallLabel(svkit::kPrimaryText), smallLabel(svkit::kPrimaryText)};
    auto& slider = *made.slider;
    slider.setMinValue(1);
    slider.setMaxValue(max);
    slider.setAction([this](ui::Control& sender) { sliderClick(sender); });
    contentView_->addSubview(made.slider);
    slider.make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(row.rightAnchor()).offset(kControlLeft);
        m.centerY().equalTo(row.centerYAnchor());
        m.size().equalTo(kSliderSize);
    });
    for (const auto& label : {made.value, made.low, made.high})
        contentView_->addSubview(label);
    made.value->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(slider.rightAnchor()).offset(10);
        m.centerY().equalTo(slider.centerYAnchor());
        m.height().equalTo(kSmallHeight);
    });
    made.low->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(slider.leftAnchor());
        m.top().equalTo(slider.bottomAnchor());
        m.height().equalTo(kSmallHeight);
    });
    made.high->setAlignment(ui::TextAlignment::Right);
    made.high->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(slider.rightAnchor());
        m.top().equalTo(slider.bottomAnchor());
        m.height().equalTo(kSmallHeight);
    });
    return made;
}

void PreferencesViewController::configUI() {
    auto page = makeScrollPage(*view(), kTopInset, false);
    scrollView_ = std::move(page.scrollView);
    contentView_ = std::move(page.contentView);

    modeLabel_ = addRowTitle(nullptr);
    for (int i = 0; i < kModeCount; ++i) {
        auto& button = modeBtnArr_[i] = addRadio(*modeLabel_, kControlLeft + kRadioPitch * i, i);
        button->setAction([this](ui::Control& sender) { changeLightingEffectsMode(sender); });
    }
    speedLabel_ = addRowTitle(modeLabel_.get());
    auto speed = addSlider(*speedLabel_, 5);
    sliderSpeed_ = speed.slider;
    speedValueLabel_ = speed.value;
    speedLowLabel_ = speed.low;
    speedHeightLabel_ = speed.high;
    brightnessLabel_ = addRowTitle(speedLabel_.get());
    auto brightness = addSlider(*brightnessLabel_, 100);
    sliderBrightness_ = brightness.slider;
    brightnessValueLabel_ = brightness.value;
    brightnessLowLabel_ = brightness.low;
    brightnessHeightLabel_ = brightness.high;

    colorLabel_ = addRowTitle(brightnessLabel_.get());
    colorView_ = std::make_shared<ui::View>();
    colorView_->setWantsLayer(true);
    colorView_->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
    contentView_->addSubview(colorView_);
    colorView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(colorLabel_->leftAnchor());
        m.top().equalTo(colorLabel_->bottomAnchor()).offset(kColorRowTop);
        m.right().equalTo(contentView_->rightAnchor());
        m.height().equalTo(kSwatchSide);
    });
    for (int i = 0; i < kColorCount; ++i) {
        auto swatch = colorBtnArr_[i] = std::make_shared<SVButton>();
        swatch->setTag(i + 1);
        swatch->setWantsLayer(true);
        auto& layer = swatch->layer();
        layer.setBackgroundColor(kSwatches[i]);
        layer.setCornerRadius(2);
        layer.setBorderWidth(0.5);
        layer.setBorderColor(svkit::kSecondaryText);
        layer.setMasksToBounds(true);
        if (i == kColorCount - 1) {
            swatch->setImagePosition(ui::Button::ImagePosition::ImageOnly);
            swatch->setImage(ui::Image::named(kColorfulImage));
        }
        swatch->setAction([this](ui::Control& sender) { configLightingEffectsColor(sender); });
        colorView_->addSubview(swatch);
        swatch->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(colorView_->leftAnchor()).offset(kSwatchPitch * i);
            m.top().equalTo(colorView_->topAnchor());
            m.size().equalTo(ui::Size{kSwatchSide, kSwatchSide});
        });
    }
    // Added last, so it lies above the swatches.
    currentImageView_ = std::make_shared<ui::ImageView>();
    currentImageView_->setImage(ui::Image::named("selected_color"));
    currentImageView_->setWantsLayer(true);
    currentImageView_->layer().setBackgroundColor(ui::Color{0, 0, 0, 0.2});
    currentImageView_->layer().setCornerRadius(2);
    currentImageView_->layer().setMasksToBounds(true);
    colorView_->addSubview(currentImageView_);
    currentImageView_->make([&](ui::ConstraintMaker& m) {
        currentImageViewConLeft_ = m.left().equalTo(colorView_->leftAnchor()).constraint();
        m.top().equalTo(colorView_->topAnchor());
        m.size().equalTo(ui::Size{kSwatchSide, kSwatchSide});
    });

    useBehaviorLabel_ = addRowTitle(colorView_.get());
    leftBehaviorBtn_ = addRadio(*useBehaviorLabel_, kControlLeft, 0);
    rightBehaviorBtn_ = addRadio(*useBehaviorLabel_, kControlLeft + kRadioPitch, 1);
    for (const auto& button : {leftBehaviorBtn_, rightBehaviorBtn_})
        button->setAction([this](ui::Control& sender) { changeUseBehavior(sender); });

    contentView_->setFrame(
        {0, 0, contentView_->frame().size.width, std::max(0.0, scrollView_->frame().height())});
    scrollView_->scrollToTop();
}

void PreferencesViewController::configTitle() {
    modeLabel_->setStringValue(svsetting::text("模式选择"));
    speedLabel_->setStringValue(svsetting::text("速度等级"));
    brightnessLabel_->setStringValue(svsetting::text("亮度调节"));
    colorLabel_->setStringValue(svsetting::text("颜色选择"));
    useBehaviorLabel_->setStringValue(svsetting::text("使用习惯"));
    for (int i = 0; i < kModeCount; ++i)
        modeBtnArr_[i]->setTitle(svsetting::text(kModeTitles[i]));
    speedLowLabel_->setStringValue(svsetting::text("低"));
    speedHeightLabel_->setStringValue(svsetting::text("高"));
    brightnessLowLabel_->setStringValue(svsetting::text("暗"));
    brightnessHeightLabel_->setStringValue(svsetting::text("亮"));
    leftBehaviorBtn_->setTitle(svsetting::text("左手"));
    rightBehaviorBtn_->setTitle(svsetting::text("右手"));
    updateLightingEffectsNotification();
}

void PreferencesViewController::configData() {
    auto& centre = platform::Context::current().notificationCenter();
    for (const char* name :
         {devicenote::kUpdateLightingEffects, devicenote::kUpdateMouseLeftOrRightHandBehavior})
        observers_.add(centre.addObserver(
            name, [this](const platform::Notification&) { updateLightingEffectsNotification(); }));
}

void PreferencesViewController::showSlider(SVSliderCell& slider, SVLabel& label, std::int64_t value) {
    slider.setDoubleValue(static_cast<double>(value));
    label.setStringValue(std::to_string(slider.integerValue()));
}

void PreferencesViewController::updateLightingEffectsNotification() {
    const auto& record = item();
    marqueeBtn()->setHidden(record.mouseType() == kNoMarqueeType);
    for (int i = 0; i < kModeCount; ++i)
        modeBtnArr_[i]->setImage(ui::Image::named(i == record.lightingEffectsMode() ? kRadioOn : kRadioOff));
    showSlider(*sliderBrightness_, *brightnessValueLabel_, record.lightingEffectsBrightness());
    showSlider(*sliderSpeed_, *speedValueLabel_, record.lightingEffectsSpeed());
    currentImageViewConLeft_->setConstant(static_cast<double>(record.lightingEffectsColor() - 1) *
                                          kSwatchPitch);
    const bool hasSpeed = record.lightingEffectsMode() == 2 || record.lightingEffectsMode() == 3;
    sliderSpeed_->setEnabled(hasSpeed);
    sliderSpeed_->setSliderProgressColor(hasSpeed ? kTrack : svkit::kSecondaryText);
    sliderSpeed_->setSliderBackgroundColor(hasSpeed ? svkit::kTeal : svkit::kSecondaryText);
    sliderSpeed_->setSliderKnobColor(hasSpeed ? kKnob : svkit::kSecondaryText);
    colorfulImageView()->setHidden(!hasSpeed);
    const bool left = record.mouseLeftOrRightHandBehavior() == kLeftHanded;
    leftBehaviorBtn_->setImage(ui::Image::named(left ? kRadioOn : kRadioOff));
    rightBehaviorBtn_->setImage(ui::Image::named(left ? kRadioOff : kRadioOn));
}

void PreferencesViewController::changeLightingEffectsMode(ui::Control& sender) {
    SVMouseCommandManager::sharedInstance().sendSetLightingEffectsModeData(sender.tag());
}

void PreferencesViewController::sliderClick(ui::Control& sender) {
    const std::int64_t value = sender.integerValue();
    const auto& record = item();
    const bool brightness = &sender == sliderBrightness_.get();
    if (!brightness && &sender != sliderSpeed_.get()) return;
    if (value == (brightness ? record.lightingEffectsBrightness() : record.lightingEffectsSpeed())) return;
    // Each accepted move sends its own value, so each gets a key of its own and none folds into another.
    delayInvokeDebounced(
        delayInvocationUniqueKey("PreferencesViewController.sliderClick"),
        [brightness, value] {
            auto& commands = SVMouseCommandManager::sharedInstance();
            if (brightness)
                commands.sendSetLightingEffectsBrightnessData(value);
            else
                commands.sendSetLightingEffectsSpeedData(value);
        },
        {}, kSendDelay);
    (brightness ? brightnessValueLabel_ : speedValueLabel_)->setStringValue(std::to_string(value));
}

void PreferencesViewController::configLightingEffectsColor(ui::Control& sender) {
    if (item().lightingEffectsColor() == sender.tag()) return;
    SVMouseCommandManager::sharedInstance().sendSetLightingEffectsColorData(sender.tag());
}

void PreferencesViewController::changeUseBehavior(ui::Control& sender) {
    SVMouseCommandManager::sharedInstance().sendSetMouseLeftOrRightHandBehaviorData(
        &sender == leftBehaviorBtn_.get() ? kLeftHanded : 0);
}
