// A single-line text: a label when neither editable nor selectable, an input field otherwise. It draws
// its text (or the placeholder) from the top of its text rectangle, or centred on it when the line is
// taller; subclasses may move that rectangle (a field that centres its line vertically). The editor sits
// over the same rectangle while the field has the keyboard, and every edit passes the formatter, when one
// is set, before the delegate hears of it.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/FieldEditor.h"

#include <memory>
#include <optional>

namespace ui {

class Formatter;

class TextField : public Control {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // The first change of an editing session.
        virtual void controlTextDidBeginEditing(TextField& field) {}
        virtual void controlTextDidChange(TextField& field) {}
        // The field gave up the keyboard after it was changed.
        virtual void controlTextDidEndEditing(TextField& field) {}
    };

    TextField() : TextField(Rect{}) {}
    explicit TextField(Rect frame);
    ~TextField() override;
    // Not editable, not selectable, no border or background: static text.
    static std::shared_ptr<TextField> labelWithString(std::string text);

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_ || editable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool isBordered() const { return bordered_; }
    void setBordered(bool bordered);
    bool isBezeled() const { return bezeled_; }
    void setBezeled(bool bezeled);
    bool drawsBackground() const { return drawsBackground_; }
    void setDrawsBackground(bool draws);
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    // The hint shown while the field is empty. A plain one draws in the field's font and the toolkit's
    // grey; an attributed one in the font and colour of its first character, where it gives them.
    const std::string& placeholderString() const { return placeholder_.string(); }
    void setPlaceholderString(std::string placeholder);
    const AttributedString& placeholderAttributedString() const { return placeholder_; }
    void setPlaceholderAttributedString(AttributedString placeholder);
    Color placeholderColor() const;
    Font placeholderFont() const;
    LineBreakMode lineBreakMode() const { return lineBreak_; }
    void setLineBreakMode(LineBreakMode mode);
    // Secure fields draw and edit their text as bullets.
    virtual bool isSecure() const { return false; }

    const std::shared_ptr<Formatter>& formatter() const { return formatter_; }
    void setFormatter(std::shared_ptr<Formatter> formatter) { formatter_ = std::move(formatter); }
    Delegate* delegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // While editing, the editor shows the value set here too.
    void setStringValue(std::string value) override;

    // Where the text is drawn and edited, in the field's coordinates; the bounds inset by the border.
    virtual Rect textRect(Rect bounds) const;
    // The editor while this field has the keyboard, else none.
    FieldEditor* currentEditor() const { return editor_.get(); }

    bool acceptsFirstResponder() const override { return isSelectable() && isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void keyDown(const Event& event) override;
    Size intrinsicContentSize() const override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

    // For the editor: the text changed by the user's edit.
    void editorDidChange();

    static constexpr Color kTextColor{0, 0, 0, 0.85};
    static constexpr Color kPlaceholderColor{0, 0, 0, 0.25};

protected:
    // A field whose desktop editor shows through its clear background draws no text of its own meanwhile,
    // or the text would show twice.
    virtual bool drawsTextWhileEditing() const { return true; }

private:
    // The part of the text rectangle inside the field's bounds.
    Rect shownTextRect(Rect bounds) const;
    // What is drawn: bullets in a secure field.
    std::string shownText(const std::string& text) const;
    // Ends the session; the delegate hears of it when anything changed.
    void endEditing();

    bool editable_ = true;
    bool selectable_ = true;
    bool bordered_ = false;
    bool bezeled_ = true;
    bool drawsBackground_ = true;
    Color background_ = Color::white();
    Color textColor_ = kTextColor;
    AttributedString placeholder_;
    LineBreakMode lineBreak_ = LineBreakMode::Clipping;
    std::shared_ptr<Formatter> formatter_;
    Delegate* delegate_ = nullptr;
    std::unique_ptr<FieldEditor> editor_;
    bool changedWhileEditing_ = false;
};

} // namespace ui
