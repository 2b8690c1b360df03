/*
 * Edits build the whole text as it would become and hand it to replaceString, which asks the
 * formatter before storing it and telling the field.
 */
#include "platform/ui/FieldEditor.h"

#include "platform/ui/Application.h"
#include "platform/ui/Formatter.h"
#include "platform/ui/TextField.h"

namespace ui {

bool FieldEditor::replaceString(std::string text) {
    // An unchanged text counts as accepted without asking the formatter or telling the field.
    if (text == text_) return true;
    if (const auto& formatter = field_.formatter(); formatter && !formatter->isPartialStringValid(text)) {
        Application::shared().beep();
        return false;
    }
    text_ = std::move(text);
    field_.editorDidChange();
    return true;
}

void FieldEditor::insertText(const std::string& text) {
    replaceString(text_ + text);
}

void FieldEditor::deleteBackward() {
    if (text_.empty()) return;
    // Steps back over UTF-8 continuation bytes: "é" is C3 A9, so cut moves from 1 to 0.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80)
        --cut;
    replaceString(text_.substr(0, cut));
}

void FieldEditor::insertNewline() {
    field_.sendAction();
}

Rect FieldEditor::frameInWindow() const {
    return field_.convertRectTo(field_.textRect(field_.bounds()), nullptr);
}

} // namespace ui
