/*
 * Shows a line of text and edits it through a field editor that exists only while the field is
 * first responder. keyDown turns keys into editor calls, and editorDidChange copies the editor's
 * text into the control and tells the delegate. The control's string is thus current during
 * editing, and drawing and measuring read it from there. Both pass it through shownText, which is
 * where a secure field swaps its characters for bullets.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasurer.h"

#include <algorithm>

namespace ui {
namespace {

constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEnterKey = 76;
constexpr std::uint16_t kDeleteKey = 51;
constexpr Color kBezelColor{0.7, 0.7, 0.7, 1};
constexpr Color kBorderColor{0, 0, 0, 1};
const char* const kBullet = "\xE2\x80\xA2";

// Judges by the first byte alone: control characters such as tab (0x09) and delete (0x7F) are
// refused, while the lead byte of a multi-byte UTF-8 character is above 0x7F and passes.
bool isTypedText(const std::string& characters) {
    if (characters.empty()) return false;
    const auto lead = static_cast<unsigned char>(characters[0]);
    return lead >= 0x20 && lead != 0x7F;
}

std::size_t characterCount(const std::string& text) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so the two bytes C3 A9 count as
    // one. These are code points: a letter followed by a combining accent counts as two.
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

} // namespace

TextField::TextField(Rect frame) : Control(frame) {}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::labelWithString(std::string text) {
    auto label = std::make_shared<TextField>();
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    label->setStringValue(std::move(text));
    return label;
}

void TextField::setEditable(bool editable) {
    editable_ = editable;
    // Only a field that is not editable reports a width of its own, so switching this changes the
    // intrinsic size.
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void TextField::setBordered(bool bordered) {
    bordered_ = bordered;
    appearanceChanged();
}

void TextField::setBezeled(bool bezeled) {
    bezeled_ = bezeled;
    appearanceChanged();
}

void TextField::setDrawsBackground(bool draws) {
    drawsBackground_ = draws;
    appearanceChanged();
}

void TextField::setBackgroundColor(Color color) {
    background_ = color;
    appearanceChanged();
}

void TextField::setTextColor(Color color) {
    textColor_ = color;
    appearanceChanged();
}

void TextField::setPlaceholderString(std::string placeholder) {
    setPlaceholderAttributedString(AttributedString(std::move(placeholder)));
}

void TextField::setPlaceholderAttributedString(AttributedString placeholder) {
    placeholder_ = std::move(placeholder);
    appearanceChanged();
}

Color TextField::placeholderColor() const {
    // The first character's attributes stand for the whole placeholder, which is drawn in one
    // colour and one font.
    return placeholder_.attributesAtIndex(0).foregroundColor.value_or(kPlaceholderColor);
}

Font TextField::placeholderFont() const {
    return placeholder_.attributesAtIndex(0).font.value_or(font());
}

void TextField::setLineBreakMode(LineBreakMode mode) {
    lineBreak_ = mode;
    appearanceChanged();
}

void TextField::setStringValue(std::string value) {
    // An editor in use must get the new text too, or the next key would bring the old text back.
    // It reads the value before the next line moves it away.
    if (editor_) editor_->setStringFromModel(value);
    Control::setStringValue(std::move(value));
}

Rect TextField::textRect(Rect bounds) const {
    return bezeled_ || bordered_ ? bounds.insetBy(3, 2) : bounds.insetBy(2, 0);
}

bool TextField::becomeFirstResponder() {
    // Each editing session starts a new editor from the current text. The delegate hears nothing
    // yet: editing counts as begun at the first change, not at the focus.
    editor_ = std::make_unique<FieldEditor>(*this, stringValue());
    changedWhileEditing_ = false;
    appearanceChanged();
    return true;
}

bool TextField::resignFirstResponder() {
    endEditing();
    return true;
}

void TextField::endEditing() {
    // Without an editor there is no session to end, so a repeated call does not notify the
    // delegate twice.
    if (!editor_) return;
    // The editor goes before the delegate is told, so text the delegate sets in its callback goes
    // to the control alone.
    editor_.reset();
    appearanceChanged();
    // A visit that changed nothing ends silently, matching the begin notice that was not sent
    // either.
    if (changedWhileEditing_ && delegate_) delegate_->controlTextDidEndEditing(*this);
    changedWhileEditing_ = false;
}

void TextField::editorDidChange() {
    // Calls the base setter directly, since the field's own would write the text back into the
    // editor it came from.
    Control::setStringValue(editor_->string());
    // Read before the flag is set, so that the first change of a session sends the begin notice
    // ahead of the change notice.
    const bool first = !changedWhileEditing_;
    changedWhileEditing_ = true;
    if (!delegate_) return;
    if (first) delegate_->controlTextDidBeginEditing(*this);
    delegate_->controlTextDidChange(*this);
}

void TextField::keyDown(const Event& event) {
    // Command keys are shortcuts for the menus and the window, never text.
    if (!editor_ || !editable_ || (event.modifierFlags & ModifierFlag::Command)) {
        Control::keyDown(event);
        return;
    }
    // Delete and Return are matched by key code ahead of the text test, so their characters are
    // not inserted as typed text. Keys that match nothing go on to the control.
    if (event.keyCode == kDeleteKey)
        editor_->deleteBackward();
    else if (event.keyCode == kReturnKey || event.keyCode == kEnterKey)
        editor_->insertNewline();
    else if (isTypedText(event.characters))
        editor_->insertText(event.characters);
    else
        Control::keyDown(event);
}

Size TextField::intrinsicContentSize() const {
    // Measures what is drawn, so a secure label is sized by its bullets.
    const Size line = TextLayout::lineSize(shownText(stringValue()), font());
    const double frame = bezeled_ || bordered_ ? 4 : 0;
    // A label whose line is 50 wide asks for 54, or 62 with a bezel or border; the frame adds 4 to
    // the height as well. An editable field leaves its width to the layout.
    const double width = editable_ ? kNoIntrinsicMetric : line.width + 4 + 2 * frame;
    return {width, line.height + frame};
}

std::string TextField::shownText(const std::string& text) const {
    if (!isSecure()) return text;
    std::string bullets;
    // One bullet stands for each code point, and a bullet takes three bytes, so byte offsets into
    // the real text do not fit the shown one.
    for (std::size_t i = 0, n = characterCount(text); i < n; ++i)
        bullets += kBullet;
    return bullets;
}

Rect TextField::shownTextRect(Rect bounds) const {
    // A centring band reaches past a field lower than its font, but the view clips at its bounds: a line
    // that fits the field starts at its top, and a taller one (a CJK fallback font's line is taller than
    // the system font's metrics say) shows its middle, cut evenly above and below.
    const Rect r = textRect(bounds);
    const double bottom = std::max(r.minY(), bounds.minY());
    const double top = std::min(r.maxY(), bounds.maxY());
    // The lower bound of 0 keeps the height from going negative when the edges cross in a very low
    // field.
    return {r.x(), bottom, r.width(), std::max(0.0, top - bottom)};
}

void TextField::draw(GraphicsContext& g, Rect) {
    const Rect b = bounds();
    if (drawsBackground_) g.fill(Path::rect(b), background_, FillRule::NonZero);
    // Half a point of inset keeps a one-point stroke inside the bounds, covering 0 to 1 at the
    // edge. With both flags set, the border's colour wins over the bezel's.
    if (bezeled_ || bordered_)
        g.stroke(Path::rect(b.insetBy(0.5, 0.5)), bordered_ ? kBorderColor : kBezelColor, 1, 1);
    // The background and frame are painted in either case; only the text is left out for a field
    // that does not draw it during editing.
    if (editor_ && !drawsTextWhileEditing()) return;
    const std::string value = stringValue();
    // The placeholder stays until there is text, even with the focus in the field. It does not
    // pass through shownText, so a secure field shows it readable.
    const bool placeholder = value.empty() && !placeholder_.string().empty();
    const std::string text = placeholder ? placeholder_.string() : shownText(value);
    if (text.empty()) return;
    const Font shownFont = placeholder ? placeholderFont() : font();
    const Rect area =
        TextLayout::place(text, shownFont, shownTextRect(b), alignment(), VerticalPlacement::TopUnlessTaller);
    g.drawText(text, shownFont, placeholder ? placeholderColor() : textColor_, area);
}

} // namespace ui
