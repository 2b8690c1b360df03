/*
 * Records, stores and draws one key chord. Recording follows the keyboard focus:
 * becomeFirstResponder switches it on and resignFirstResponder off, so the mouse and key handlers
 * start or stop it by moving the window's first responder and leave the flag alone. A chord the
 * user typed or cleared goes through userChanged, which stores it and then calls the handler,
 * while setShortcutValue called from code stores without the callback.
 */
#include "platform/ui/ShortcutRecorder.h"

#include "platform/foundation/Context.h"
#include "platform/input/KeyChordNames.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"

namespace ui {
namespace {

constexpr Color kText{0.15, 0.15, 0.15, 1};
constexpr Color kPrompt{0.44, 0.44, 0.44, 1};
constexpr Color kFill{1, 1, 1, 1};
constexpr Color kFlatFill{0.94, 0.94, 0.94, 1};
constexpr Color kBorder{0, 0, 0, 0.2};
constexpr Color kRecordingBorder{0, 0.69, 0.8, 1};
constexpr const char* kPromptText = "…";
constexpr const char* kClearGlyph = "×";

} // namespace

void ShortcutRecorder::setStyle(Style style) {
    style_ = style;
    setNeedsDisplay(true);
}

void ShortcutRecorder::setDisplayOnly(bool displayOnly) {
    displayOnly_ = displayOnly;
    // Handing the focus back ends the recording through resignFirstResponder. The flag is set
    // before that, so acceptsFirstResponder already answers no.
    if (displayOnly && recording_)
        if (Window* w = window()) w->makeFirstResponder(nullptr);
    setNeedsDisplay(true);
}

void ShortcutRecorder::setShortcutValue(std::optional<platform::Shortcut> value) {
    value_ = value;
    // A missing value is passed on too, so clearing the chord reaches the binder just as a new one
    // does.
    if (!defaultsKey_.empty()) platform::ShortcutBinder::sharedBinder().storeShortcut(defaultsKey_, value_);
    setNeedsDisplay(true);
}

void ShortcutRecorder::setAssociatedUserDefaultsKey(std::string key) {
    defaultsKey_ = std::move(key);
    // Unbinding keeps the chord that is shown; later changes then stay in this view.
    if (defaultsKey_.empty()) return;
    // Assigned directly, because setShortcutValue would store the value just read straight back
    // under the key.
    value_ = platform::Shortcut::stored(platform::Context::current().userDefaults(), defaultsKey_);
    setNeedsDisplay(true);
}

std::string ShortcutRecorder::displayText() const {
    if (recording_) return kPromptText;
    if (!value_) return {};
    auto& context = platform::Context::current();
    // Without the naming service the box stays blank even though a chord is held.
    if (!context.hasService<platform::KeyChordNames>()) return {};
    return context.service<platform::KeyChordNames>().chordText(value_->keyCode, value_->modifierFlags);
}

bool ShortcutRecorder::becomeFirstResponder() {
    setRecording(true);
    return true;
}

bool ShortcutRecorder::resignFirstResponder() {
    setRecording(false);
    return true;
}

void ShortcutRecorder::mouseDown(const Event& event) {
    if (displayOnly_ || !isEnabled()) return;
    Window* w = window();
    // The clear strip acts only while there is a chord. On an empty recorder a click there falls
    // through and starts recording like a click elsewhere in the box.
    if (inClearControl(event) && value_) {
        // The click may itself have given the recorder the focus, so without this step clearing
        // would leave it recording.
        if (w && recording_) w->makeFirstResponder(nullptr);
        userChanged(std::nullopt);
        return;
    }
    // The window has made a recorder it clicked the first responder already.
    if (w && !recording_) w->makeFirstResponder(this);
}

void ShortcutRecorder::keyDown(const Event& event) {
    if (displayOnly_ || !recording_) return forward(&Responder::keyDown, event);
    // Flags outside the mask are dropped, so they neither end up in the chord nor keep a plain
    // Escape or Delete from being recognised.
    const std::uint64_t modifiers = event.modifierFlags & platform::macflag::Modifiers;
    const auto endRecording = [this] {
        if (Window* w = window()) w->makeFirstResponder(nullptr);
    };
    // Plain Escape leaves the old chord in place and plain Delete clears it. With a modifier held,
    // both go on to the validator as ordinary chords.
    if (modifiers == 0 && event.keyCode == platform::mackey::Escape) return endRecording();
    if (modifiers == 0 && event.keyCode == platform::mackey::Delete) {
        endRecording();
        return userChanged(std::nullopt);
    }
    const platform::Shortcut chord{event.keyCode, modifiers};
    const auto& validator = validator_ ? *validator_ : platform::ShortcutValidator::sharedValidator();
    if (!validator.isShortcutValid(chord)) {
        // The focus stays here after a refused chord, so the user can try another one at once.
        Application::shared().beep();
        return;
    }
    // The focus goes first, so that the change handler finds the recording over and displayText no
    // longer giving the prompt.
    endRecording();
    userChanged(chord);
}

void ShortcutRecorder::userChanged(std::optional<platform::Shortcut> value) {
    setShortcutValue(value);
    if (onChange_) onChange_(*this);
}

void ShortcutRecorder::setRecording(bool recording) {
    recording_ = recording;
    setNeedsDisplay(true);
}

bool ShortcutRecorder::inClearControl(const Event& event) const {
    const Point local = convertPoint(event.locationInWindow, nullptr);
    // Only the strip's left edge is tested: in a box 120 wide it starts at x = 100.
    return local.x >= bounds().maxX() - kClearWidth;
}

void ShortcutRecorder::draw(GraphicsContext& context, Rect) {
    const Rect box = bounds();
    const bool flat = style_ == Style::Flat;
    context.fill(Path::roundedRect(box, kCornerRadius), flat ? kFlatFill : kFill, FillRule::NonZero);
    // A flat box has no outline at rest, and gets one only to show that it is recording.
    if (!flat || recording_)
        context.stroke(Path::roundedRect(box, kCornerRadius), recording_ ? kRecordingBorder : kBorder, 1, 1);
    const Font font = Font::systemFont(kFontSize);
    // The clear control's width is left out even when the control is not drawn, so the text does
    // not shift when a chord comes or goes.
    const Rect textArea{box.x(), box.y(), box.width() - kClearWidth, box.height()};
    const std::string text = displayText();
    context.drawText(
        text, font, recording_ ? kPrompt : kText,
        TextLayout::place(text, font, textArea, TextAlignment::Center, VerticalPlacement::Centred));
    if (value_ && !displayOnly_) {
        const Rect clear{box.maxX() - kClearWidth, box.y(), kClearWidth, box.height()};
        context.drawText(
            kClearGlyph, font, kPrompt,
            TextLayout::place(kClearGlyph, font, clear, TextAlignment::Center, VerticalPlacement::Centred));
    }
}

} // namespace ui
