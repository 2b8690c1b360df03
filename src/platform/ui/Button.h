// A push button, check box or radio button, shaped like AppKit's: a title (plain or attributed), an image
// and where it sits beside the title, a bezel and a button type, an on/off state and a border. A click
// (pressed and released inside) runs performClick, which flips the state of stateful types and then
// sends the action; setting the state by hand sends nothing.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/StateValue.h"

#include <optional>

namespace ui {

class Button : public Control {
public:
    enum class Type {
        MomentaryLight,
        PushOnPushOff,
        Toggle,
        Switch,
        Radio,
        MomentaryChange,
        OnOff,
        MomentaryPushIn
    };
    enum class BezelStyle {
        Rounded,
        RegularSquare,
        SmallSquare,
        ShadowlessSquare,
        TexturedSquare,
        Inline,
        Recessed
    };
    enum class ImagePosition {
        NoImage,
        ImageOnly,
        ImageLeft,
        ImageRight,
        ImageBelow,
        ImageAbove,
        ImageOverlaps
    };

    Button() : Button(Rect{}) {}
    explicit Button(Rect frame);
    static std::shared_ptr<Button> withTitle(std::string title, Action action = {});

    std::string title() const { return attributedTitle_.string(); }
    // A plain title drops the colours and fonts of an attributed one, as in AppKit; subclasses that keep
    // their own title colour re-apply it.
    virtual void setTitle(std::string title);
    const AttributedString& attributedTitle() const { return attributedTitle_; }
    void setAttributedTitle(AttributedString title);
    // The colour the title is drawn in: its first character's colour, else the control text colour.
    Color titleColor() const;

    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    ImagePosition imagePosition() const { return imagePosition_; }
    void setImagePosition(ImagePosition position);

    Type buttonType() const { return type_; }
    void setButtonType(Type type) { type_ = type; }
    BezelStyle bezelStyle() const { return bezel_; }
    void setBezelStyle(BezelStyle style);
    bool isBordered() const { return bordered_; }
    void setBordered(bool bordered);
    StateValue state() const { return state_; }
    void setState(StateValue state);
    // Whether the type keeps an on/off state between clicks.
    bool keepsState() const;

    // As a click: flips the state when the type keeps one, then sends the action. Nothing while disabled.
    virtual void performClick();

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    Size intrinsicContentSize() const override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

    static constexpr Color kControlTextColor{0, 0, 0, 0.85};

private:
    bool isInside(const Event& event) const;
    // The image's size as drawn: its own, or scaled down proportionally to fit the bounds.
    Size shownImageSize() const;
    // Where the image and the title go in the bounds, by the image position.
    void arrange(Rect& imageRect, Rect& titleRect) const;

    AttributedString attributedTitle_;
    std::optional<Image> image_;
    ImagePosition imagePosition_ = ImagePosition::NoImage;
    Type type_ = Type::MomentaryPushIn;
    BezelStyle bezel_ = BezelStyle::Rounded;
    bool bordered_ = true;
    StateValue state_ = StateValue::Off;
};

} // namespace ui
