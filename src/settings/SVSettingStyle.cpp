#include "settings/SVSettingStyle.h"

#include "General/QZKit/QZMake.h"
#include "core/HNLLocalizedString.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Image.h"
#include "shell/widgets/SVKitColors.h"

namespace svsetting {

std::shared_ptr<SVLabel> makeLabel(double fontSize) {
    auto label = std::make_shared<SVLabel>();
    label->setFont(ui::Font::systemFont(fontSize));
    label->setTextColor(svkit::kPrimaryText);
    label->setAlignment(ui::TextAlignment::Left);
    return label;
}

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

std::shared_ptr<SVLabel> addTitleLabel(ui::View& panel) {
    auto label = makeLabel(kTitleFont);
    panel.addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(panel.leftAnchor());
        m.top().equalTo(panel.topAnchor());
        m.height().equalTo(kTitleHeight);
    });
    return label;
}

std::shared_ptr<SVLabel> addRowLabel(ui::View& panel, const ui::View& title, const ui::View& above,
                                     double top) {
    auto label = makeLabel(kRowFont);
    panel.addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(title.leftAnchor()).offset(kRowIndent);
        m.top().equalTo(above.bottomAnchor()).offset(top);
        m.height().equalTo(kRowHeight);
    });
    return label;
}

std::shared_ptr<SVButton> addSwitch(ui::View& panel, const ui::View& title, const ui::View& row) {
    auto button = std::make_shared<SVButton>();
    button->setTitle("");
    button->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    button->setImage(ui::Image::named(kSwitchOffImage));
    panel.addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(title.rightAnchor()).offset(kSwitchLeft);
        m.centerY().equalTo(row.centerYAnchor());
        m.size().equalTo(kSwitchSize);
    });
    return button;
}

bool settleSwitch(ui::Button& button) {
    const bool on = qz_isOn(button);
    qz_setIsOn(button, on);
    button.setImage(ui::Image::named(on ? kSwitchOnImage : kSwitchOffImage));
    return on;
}

ShortcutBox addShortcutBox(ui::View& panel, const char* defaultsKey) {
    constexpr ui::Color kClear{0, 0, 0, 0};
    constexpr ui::Color kBorder{0, 0, 0, 0.2};
    constexpr double kRadius = 2;
    constexpr double kRecorderInset = 20;
    ShortcutBox made{std::make_shared<ui::View>(), std::make_shared<ui::ShortcutRecorder>()};
    made.box->setWantsLayer(true);
    made.box->layer().setBackgroundColor(kClear);
    made.box->layer().setCornerRadius(kRadius);
    made.box->layer().setBorderWidth(1);
    made.box->layer().setBorderColor(kBorder);
    panel.addSubview(made.box);
    made.recorder->setStyle(ui::ShortcutRecorder::Style::Flat);
    made.recorder->setWantsLayer(true);
    made.box->addSubview(made.recorder);
    made.recorder->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(made.box->leftAnchor());
        m.top().equalTo(made.box->topAnchor());
        m.bottom().equalTo(made.box->bottomAnchor());
        m.right().equalTo(made.box->rightAnchor()).offset(-kRecorderInset);
    });
    made.recorder->setAssociatedUserDefaultsKey(defaultsKey);
    return made;
}

} // namespace svsetting
