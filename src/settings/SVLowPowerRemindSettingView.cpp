/*
 * Shows one number field between a title and a percent sign, and keeps it in step with the
 * threshold in the shared user data. create() builds the controls first and fills in their texts
 * afterwards, because configTitle() uses the labels and the field that configUI() makes. From then
 * on the field's delegate calls write each edit back to the user data.
 */
#include "settings/SVLowPowerRemindSettingView.h"

#include "core/SVUserInfoData.h"
#include "platform/foundation/TextNumber.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"
#include "shell/widgets/OnlyIntegerValueFormatter.h"
#include "shell/widgets/SVKitColors.h"

#include <string>

namespace {

constexpr double kFieldLeft = 20;
constexpr ui::Size kFieldSize{40, 30};

// Stores the number as it stands, without a lower limit: typing 15 stores 1 and then 15. The limit
// is applied when editing ends.
void storeThreshold(const ui::TextField& field) {
    SVUserInfoData::sharedInstance().setLowPowerNum(platform::integerValue(field.stringValue()));
}

} // namespace

std::shared_ptr<SVLowPowerRemindSettingView> SVLowPowerRemindSettingView::create() {
    auto view = std::make_shared<SVLowPowerRemindSettingView>();
    view->configData();
    view->configUI();
    view->configTitle();
    return view;
}

void SVLowPowerRemindSettingView::configUI() {
    titleLabel_ = svsetting::addTitleLabel(*this);
    timeField_ = std::make_shared<SVTextField>();
    timeField_->setFont(ui::Font::systemFont(svsetting::kRowFont));
    timeField_->setTextColor(svkit::kPrimaryText);
    timeField_->setAlignment(ui::TextAlignment::Center);
    timeField_->setBordered(true);
    timeField_->setWantsLayer(true);
    timeField_->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
    timeField_->setFormatter(std::make_shared<OnlyIntegerValueFormatter>());
    // The view is its own field's delegate, which is how the two controlText methods below are
    // reached.
    timeField_->setDelegate(this);
    addSubview(timeField_);
    timeField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(titleLabel_->rightAnchor()).offset(kFieldLeft);
        m.centerY().equalTo(titleLabel_->centerYAnchor());
        m.size().equalTo(kFieldSize);
    });
    timeLabel_ = svsetting::makeLabel(svsetting::kTitleFont);
    addSubview(timeLabel_);
    timeLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(timeField_->rightAnchor());
        m.centerY().equalTo(timeField_->centerYAnchor());
        m.height().equalTo(svsetting::kTitleHeight);
    });
    // A fixed height, which viewHeight() reports as 0 until this has run.
    viewHeight_ = kViewHeight;
}

void SVLowPowerRemindSettingView::configTitle() {
    titleLabel_->setStringValue(svsetting::text("低电提醒设置"));
    timeField_->setStringValue(std::to_string(SVUserInfoData::sharedInstance().lowPowerNum()));
    timeLabel_->setStringValue(svsetting::text("%"));
}

void SVLowPowerRemindSettingView::controlTextDidChange(ui::TextField& field) {
    if (&field == timeField_.get()) storeThreshold(field);
}

void SVLowPowerRemindSettingView::controlTextDidEndEditing(ui::TextField& field) {
    // The correction must come before the store, which reads the field's text again: 1 becomes "5"
    // and 5 is stored, while 2 stays as typed.
    if (platform::integerValue(field.stringValue()) < kLeast) field.setStringValue(kCorrected);
    if (&field == timeField_.get()) storeThreshold(field);
}
