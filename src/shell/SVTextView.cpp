#include "shell/SVTextView.h"

#include "General/QZKit/QZMake.h"

#include <cmath>

SVTextView::SVTextView(ui::Rect frame) : ui::View(frame) {
    setWantsLayer(true);
}

ui::TextField& SVTextView::textField() {
    if (!textField_) {
        textField_ = std::make_shared<ui::TextField>();
        textField_->setEditable(false);
        textField_->setSelectable(false);
        textField_->setEnabled(false);
        textField_->setFont(ui::Font::systemFont(kFontSize));
        textField_->setBordered(false);
        textField_->setBezeled(false);
        textField_->setDrawsBackground(false);
        // Chinese has no spaces: lines break between any two characters.
        textField_->setLineBreakMode(ui::LineBreakMode::CharWrapping);
        addSubview(textField_);
        textField_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });
    }
    return *textField_;
}

void SVTextView::setString(const std::string& text) {
    string_ = text;
    layoutSubtreeIfNeeded();
    ui::TextField& field = textField();
    ui::ParagraphStyle style;
    style.lineSpacing = kLineSpacing;
    style.lineBreakMode = ui::LineBreakMode::CharWrapping;
    const double measured = textHeightWithWidth(text, field.font(), style, maxWidth_);
    field.setStringValue(text);
    textH_ = std::ceil(measured) + kMargin;
    layoutSubtreeIfNeeded();
}
