#include "account/SVAccountPanels.h"

#include "General/QZKit/QZMake.h"
#include "account/SVAccountStyle.h"
#include "core/SVToolManager.h"
#include "platform/ui/ConstraintMaker.h"

namespace svaccount {

std::shared_ptr<SVButton> addBackButton(ui::View& panel) {
    auto button = makeButton(kBackFont, svkit::kTeal);
    panel.addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(panel.leftAnchor()).offset(kBackLeft);
        m.top().equalTo(panel.topAnchor()).offset(kBackTop);
        m.size().equalTo(kBackSize);
    });
    return button;
}

std::string backTitle() {
    return "< " + text("返回");
}

std::shared_ptr<SVInputView> addInputView(ui::View& panel, unsigned type, const ui::View* above) {
    auto input = std::make_shared<SVInputView>();
    panel.addSubview(input);
    input->setInputType(type);
    input->make([&](ui::ConstraintMaker& m) {
        if (above) {
            m.left().equalTo(above->leftAnchor());
            m.right().equalTo(above->rightAnchor());
            m.height().equalTo(above->heightAnchor());
            m.top().equalTo(above->bottomAnchor()).offset(kFieldGap);
        } else {
            m.left().equalTo(panel.leftAnchor()).offset(kFieldLeft);
            m.top().equalTo(panel.topAnchor()).offset(kFieldTop);
            m.size().equalTo(kFieldSize);
        }
    });
    return input;
}

void setPlaceholder(SVInputView& input, const char* key) {
    ui::TextField& field = input.inputType() == SVInputView::kSecure
                               ? static_cast<ui::TextField&>(input.secureTextField())
                               : input.textField();
    field.setPlaceholderString(text(key));
}

std::shared_ptr<SVButton> addCheckBox(ui::View& panel, const ui::View& field) {
    auto box = std::make_shared<SVButton>();
    panel.addSubview(box);
    box->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(field.leftAnchor()).offset(kBoxInset);
        m.top().equalTo(field.bottomAnchor()).offset(kBoxGap);
        m.size().equalTo(kBoxSize);
    });
    return box;
}

void setChecked(SVButton& box, bool on) {
    qz_setIsOn(box, on);
    box.setImage(ui::Image::named(on ? "6_checkbox_sel_icon" : "6_checkbox_nor_icon"));
}

std::shared_ptr<SVButton> addActionButton(ui::View& panel) {
    auto button = makeButton(kActionFont, ui::Color::white(), svkit::kTeal, kActionRadius);
    button->layer().setMasksToBounds(true);
    panel.addSubview(button);
    return button;
}

void showFailure(const char* message, const SVHttpResult& result) {
    const auto* error = std::get_if<SVError>(&result);
    SVToolManager::sharedInstance().showErrorMsg(text(message), error ? error->domain : std::string());
}

void slideIn(ui::View& host, const std::shared_ptr<ui::View>& panel) {
    const ui::Rect bounds = host.bounds();
    panel->setFrame({bounds.width(), 0, bounds.width(), bounds.height()});
    host.addSubview(panel);
    host.moveAnimationWithView(*panel, {0, 0, bounds.width(), bounds.height()}, nullptr);
}

void slideOut(ui::View& panel) {
    const ui::Rect frame = panel.frame();
    std::weak_ptr<ui::Responder> held = panel.weak_from_this();
    panel.moveAnimationWithView(panel, {kSlideOutX, 0, frame.width(), frame.height()}, [held] {
        if (auto view = std::dynamic_pointer_cast<ui::View>(held.lock())) view->removeFromSuperview();
    });
}

} // namespace svaccount
