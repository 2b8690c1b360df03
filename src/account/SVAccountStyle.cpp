#include "account/SVAccountStyle.h"

#include "core/HNLLocalizedString.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/ImageView.h"

namespace svaccount {

std::shared_ptr<SVButton> makeButton(double fontSize, ui::Color title, std::optional<ui::Color> background,
                                     double cornerRadius) {
    auto button = std::make_shared<SVButton>();
    button->setFont(ui::Font::systemFont(fontSize));
    button->setTitleColor(title);
    if (background) button->layer().setBackgroundColor(*background);
    button->layer().setCornerRadius(cornerRadius);
    return button;
}

std::shared_ptr<SVLabel> makeLabel(double fontSize, ui::Color text, double weight) {
    auto label = std::make_shared<SVLabel>();
    label->setFont(ui::Font::systemFont(fontSize, weight));
    label->setTextColor(text);
    return label;
}

void addUnderline(ui::View& form, const ui::View& field) {
    auto underline = std::make_shared<ui::ImageView>();
    underline->setWantsLayer(true);
    underline->layer().setBackgroundColor(svkit::kSecondaryText);
    form.addSubview(underline);
    underline->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(field.leftAnchor());
        m.top().equalTo(field.bottomAnchor());
        m.size().equalTo(ui::Size{kUnderlineWidth, 1});
    });
}

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

} // namespace svaccount
