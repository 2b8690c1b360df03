// The base of the views a user operates: an action called with the control when it is used (AppKit's
// target and action in one callback), enabled, font, text alignment, a string value and a tooltip.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/ParagraphStyle.h"
#include "platform/ui/View.h"

#include <functional>
#include <string>

namespace ui {

class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    using View::View;

    const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }
    // Calls the action, if any, with this control; false when there is none to call.
    bool sendAction();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Continuous controls send their action while the user drags, not only at the end.
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }
    // Shown pressed, as while the mouse button is down on it.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    const Font& font() const { return font_; }
    void setFont(Font font);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string tip);

    virtual std::string stringValue() const { return stringValue_; }
    virtual void setStringValue(std::string value);
    // The string value read as a number, the lenient way stored settings are read.
    std::int64_t integerValue() const;

protected:
    // Something that shows changed; the default redraws, controls mirrored by the desktop also tell it.
    virtual void appearanceChanged() { setNeedsDisplay(true); }

private:
    Action action_;
    bool enabled_ = true;
    bool continuous_ = false;
    bool highlighted_ = false;
    Font font_ = Font::systemFont(13);
    TextAlignment alignment_ = TextAlignment::Natural;
    std::string toolTip_;
    std::string stringValue_;
};

} // namespace ui
