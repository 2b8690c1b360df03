// The editor of the text field that has the keyboard: it holds the text being edited and the caret's
// colour, runs every change past the field's formatter and tells the field's delegate. Typing in the model
// and the desktop's native line edit (which brings input methods) both edit through it.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"

#include <string>

namespace ui {

class TextField;

class FieldEditor {
public:
    explicit FieldEditor(TextField& field, std::string text) : field_(field), text_(std::move(text)) {}
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;

    TextField& field() const { return field_; }
    const std::string& string() const { return text_; }
    // Replaces the whole text as an edit of the user's; false (after one beep) when the formatter refuses.
    bool replaceString(std::string text);
    void insertText(const std::string& text);
    // Removes the last character (a whole UTF-8 sequence).
    void deleteBackward();
    // Return: the field sends its action, as AppKit's field editor does on a newline.
    void insertNewline();

    Color insertionPointColor() const { return caret_; }
    void setInsertionPointColor(Color color) { caret_ = color; }
    // Where the editor sits: the field's text rectangle, in the window's coordinates.
    Rect frameInWindow() const;

    // Set by the field when its value is changed from code, so the desktop's line edit shows it.
    void setStringFromModel(std::string text) { text_ = std::move(text); }

private:
    TextField& field_;
    std::string text_;
    Color caret_{0, 0, 0, 1};
};

} // namespace ui
