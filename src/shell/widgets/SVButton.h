// The kit's flat push button: no bezel, a title colour that survives title changes, optional colours
// while pressed, the pointing hand on hover in the key window, and its own press cycle: the action goes at
// every release, also outside the button, after the state flipped between off and on.
#pragma once

#include "platform/ui/Button.h"
#include "shell/widgets/SVHoverCursor.h"

#include <optional>

class SVButton : public ui::Button {
public:
    explicit SVButton(ui::Rect frame = {});

    // Keeps the title colour and the font.
    void setTitle(std::string title) override;
    // The stored title colour, else the colour the title shows.
    ui::Color titleColor() const { return titleColor_.value_or(ui::Button::titleColor()); }
    // Colours the whole title; no colour leaves the title as it is.
    virtual void setTitleColor(std::optional<ui::Color> color);
    void setHighlightBackGroundColor(std::optional<ui::Color> color) { highlightBackGroundColor_ = color; }
    void setHighlightTitleColor(std::optional<ui::Color> color) { highlightTitleColor_ = color; }
    void setHighlightBorderColor(std::optional<ui::Color> color) { highlightBorderColor_ = color; }
    std::optional<ui::Color> highlightBackGroundColor() const { return highlightBackGroundColor_; }
    std::optional<ui::Color> highlightTitleColor() const { return highlightTitleColor_; }
    std::optional<ui::Color> highlightBorderColor() const { return highlightBorderColor_; }

    // Flips the state between off and on before the action, whatever the button type; stateful types keep
    // the toolkit's own rules.
    void performClick() override;

    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event&) override {}
    void mouseUp(const ui::Event& event) override;
    void mouseEntered(const ui::Event&) override { SVHoverCursor::entered(); }
    void mouseExited(const ui::Event&) override { SVHoverCursor::exited(); }
    void updateTrackingAreas() override { hover_.update(*this); }
    void viewDidMoveToWindow() override { hover_.update(*this); }

private:
    // The title with the stored colour (when any) over its whole length.
    void applyTitleAttributes(std::string title);

    std::optional<ui::Color> titleColor_;
    std::optional<ui::Color> highlightBackGroundColor_;
    std::optional<ui::Color> highlightTitleColor_;
    std::optional<ui::Color> highlightBorderColor_;
    // What the press changed, put back at its release.
    struct PressedLook {
        std::optional<ui::Color> originalColor;
        std::optional<ui::Color> background;
        std::optional<ui::Color> border;
    };
    std::optional<PressedLook> pressed_;
    SVHoverCursor hover_;
};
