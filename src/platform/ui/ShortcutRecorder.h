// The shortcut binder's recorder view: a box showing a key chord as the desktop names it, which records
// the next valid chord typed while it has the keyboard focus, with a clear control at its right end. It
// may be bound to a settings key, holding the chord stored there and storing every chord recorded; a
// display-only recorder just shows its chord.
#pragma once

#include "platform/input/Shortcut.h"
#include "platform/input/ShortcutValidator.h"
#include "platform/ui/Control.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

class ShortcutRecorder : public Control {
public:
    enum class Style { Rounded, Flat };
    // The clear control's width at the right end.
    static constexpr double kClearWidth = 20;
    static constexpr double kCornerRadius = 4;
    static constexpr double kFontSize = 12;

    using Control::Control;

    Style style() const { return style_; }
    void setStyle(Style style);
    // Shows its chord and takes neither clicks nor keys.
    bool isDisplayOnly() const { return displayOnly_; }
    void setDisplayOnly(bool displayOnly);

    const std::optional<platform::Shortcut>& shortcutValue() const { return value_; }
    // Shows the chord; a bound recorder stores it under its key. Nobody is called back.
    void setShortcutValue(std::optional<platform::Shortcut> value);

    // Which recorded chords are taken; the shared validator until one is given.
    void setShortcutValidator(platform::ShortcutValidator validator) { validator_ = validator; }
    // Called after the user recorded or cleared a chord.
    void setShortcutValueChange(std::function<void(ShortcutRecorder&)> handler) {
        onChange_ = std::move(handler);
    }

    // Holds the chord stored under the key (or its registered default) and stores every later one there
    // through the shortcut binder; an empty key unbinds.
    void setAssociatedUserDefaultsKey(std::string key);
    const std::string& associatedUserDefaultsKey() const { return defaultsKey_; }

    bool isRecording() const { return recording_; }
    // What the box shows: the chord's desktop name, a prompt while recording, empty without a chord.
    std::string displayText() const;

    bool acceptsFirstResponder() const override { return !displayOnly_ && isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const Event& event) override;
    void mouseUp(const Event&) override {}
    void keyDown(const Event& event) override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

private:
    void userChanged(std::optional<platform::Shortcut> value);
    void setRecording(bool recording);
    bool inClearControl(const Event& event) const;

    Style style_ = Style::Rounded;
    bool displayOnly_ = false;
    bool recording_ = false;
    std::optional<platform::Shortcut> value_;
    std::optional<platform::ShortcutValidator> validator_;
    std::function<void(ShortcutRecorder&)> onChange_;
    std::string defaultsKey_;
};

} // namespace ui
