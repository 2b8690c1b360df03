/*
 * Turns mouse presses into a highlight, a state change and an action, and draws the bezel, image
 * and title. mouseDown and mouseDragged only move the highlight; mouseUp clears it and calls
 * performClick when the pointer is still inside. Setters that can alter the natural size
 * invalidate it before announcing the new appearance. draw takes its rectangles from arrange,
 * which works from the current bounds, whereas intrinsicContentSize works from the content alone.
 */
#include "platform/ui/Button.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace ui {
namespace {

// Used for both the natural size and the arrangement; the two must agree or a button at its
// natural size would not fit its content.
constexpr double kImageTitleGap = 4;
// Added on each side, so a bordered button is 24 wider than its content.
constexpr double kBezelPadding = 12;
constexpr Color kBezelColor{1, 1, 1, 1};
constexpr Color kPressedBezelColor{0.85, 0.85, 0.85, 1};
constexpr Color kBezelEdgeColor{0.7, 0.7, 0.7, 1};

} // namespace

Button::Button(Rect frame) : Control(frame) {
    setAlignment(TextAlignment::Center);
}

std::shared_ptr<Button> Button::withTitle(std::string title, Action action) {
    auto button = std::make_shared<Button>();
    button->setTitle(std::move(title));
    button->setAction(std::move(action));
    return button;
}

void Button::setTitle(std::string title) {
    // The new string carries no spans, which is what drops the old styling; the size and
    // appearance updates happen in the call.
    setAttributedTitle(AttributedString(std::move(title)));
}

void Button::setAttributedTitle(AttributedString title) {
    attributedTitle_ = std::move(title);
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

Color Button::titleColor() const {
    if (attributedTitle_.string().empty()) return kControlTextColor;
    return attributedTitle_.attributesAtIndex(0).foregroundColor.value_or(kControlTextColor);
}

void Button::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    // The position is chosen once, from the title present at this moment. An image set before the
    // title gives ImageOnly, and a later title stays undrawn until the position is changed.
    // Removing the image leaves the position as it is.
    if (image_ && imagePosition_ == ImagePosition::NoImage)
        imagePosition_ =
            attributedTitle_.string().empty() ? ImagePosition::ImageOnly : ImagePosition::ImageLeft;
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void Button::setImagePosition(ImagePosition position) {
    imagePosition_ = position;
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void Button::setBezelStyle(BezelStyle style) {
    bezel_ = style;
    // The style only affects the corners drawn, so the natural size stays valid.
    appearanceChanged();
}

void Button::setBordered(bool bordered) {
    bordered_ = bordered;
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void Button::setState(StateValue state) {
    // Setting the same state again causes no redraw.
    if (state == state_) return;
    state_ = state;
    appearanceChanged();
}

bool Button::keepsState() const {
    switch (type_) {
    case Type::PushOnPushOff:
    case Type::Toggle:
    case Type::Switch:
    case Type::Radio:
    case Type::OnOff:
        return true;
    default:
        return false;
    }
}

void Button::performClick() {
    if (!isEnabled()) return;
    // A click turns a radio button on but never off; clicking one that is already on still sends
    // the action.
    if (type_ == Type::Radio)
        setState(StateValue::On);
    else if (keepsState())
        setState(state_ == StateValue::On ? StateValue::Off : StateValue::On);
    // Sent after the state has changed, so the action reads the new state.
    sendAction();
}

bool Button::isInside(const Event& event) const {
    return bounds().contains(convertPoint(event.locationInWindow, nullptr));
}

void Button::mouseDown(const Event& event) {
    // A press sends nothing yet; it only shows what a release would do.
    if (!isEnabled()) return;
    setHighlighted(true);
}

void Button::mouseDragged(const Event& event) {
    if (!isEnabled()) return;
    // The highlight follows the pointer, so dragging out and back in makes the press count again.
    setHighlighted(isInside(event));
}

void Button::mouseUp(const Event& event) {
    if (!isEnabled()) return;
    // Cleared before performClick, so the action runs with the button no longer highlighted.
    setHighlighted(false);
    // Released outside, the press is abandoned, as AppKit's tracking does.
    if (isInside(event)) performClick();
}

// The image counts at its own size, not the shown one, which depends on the bounds this result
// helps to decide. A 16 by 16 image left of a 40 by 14 title gives 60 by 16, and with a border 84
// by 24.
Size Button::intrinsicContentSize() const {
    Size title =
        attributedTitle_.string().empty() ? Size{} : TextLayout::lineSize(attributedTitle_.string(), font());
    Size image = image_ && imagePosition_ != ImagePosition::NoImage ? image_->size() : Size{};
    Size content;
    switch (imagePosition_) {
    case ImagePosition::ImageOnly:
        content = image;
        break;
    case ImagePosition::ImageLeft:
    case ImagePosition::ImageRight:
        content = {image.width + kImageTitleGap + title.width, std::max(image.height, title.height)};
        break;
    case ImagePosition::ImageAbove:
    case ImagePosition::ImageBelow:
        content = {std::max(image.width, title.width), image.height + kImageTitleGap + title.height};
        break;
    default:
        content = {std::max(image.width, title.width), std::max(image.height, title.height)};
    }
    const double padding = bordered_ ? kBezelPadding : 0;
    return {content.width + 2 * padding, content.height + (bordered_ ? 8 : 0)};
}

// A picture larger than the button is scaled down, keeping its proportions, until it fits the bounds, as
// AppKit's buttons scale theirs; a smaller one keeps its size.
Size Button::shownImageSize() const {
    if (!image_) return {};
    const Size natural = image_->size();
    const Rect b = bounds();
    // Returned early because the scale below divides by both sides.
    if (natural.width <= 0 || natural.height <= 0) return natural;
    // The 1.0 prevents enlarging. A 32 by 32 image in bounds of 16 by 20 takes the smaller of 0.5
    // and 0.625 and is drawn 16 by 16.
    const double scale = std::min({1.0, b.width() / natural.width, b.height() / natural.height});
    return {natural.width * scale, natural.height * scale};
}

void Button::arrange(Rect& imageRect, Rect& titleRect) const {
    const Rect b = bounds();
    const Size image = shownImageSize();
    const Size title = TextLayout::lineSize(attributedTitle_.string(), font());
    // Centres a size in the bounds, then shifts it by dx and dy.
    auto centred = [&](Size s, double dx, double dy) {
        return Rect{b.midX() - s.width / 2 + dx, b.midY() - s.height / 2 + dy, s.width, s.height};
    };
    // Half the length of image, gap and title together, so the pair is centred as one group. With
    // an image 16 wide left of a title 40 wide it is 30: the image's centre goes to -22 and the
    // title's to 10, which leaves the gap of 4 between -14 and -10.
    const double across = (image.width + kImageTitleGap + title.width) / 2;
    const double down = (image.height + kImageTitleGap + title.height) / 2;
    // The positions not handled below keep both centred, one on top of the other.
    imageRect = centred(image, 0, 0);
    titleRect = centred(title, 0, 0);
    switch (imagePosition_) {
    case ImagePosition::ImageLeft:
        imageRect = centred(image, -across + image.width / 2, 0);
        titleRect = centred(title, across - title.width / 2, 0);
        break;
    case ImagePosition::ImageRight:
        imageRect = centred(image, across - image.width / 2, 0);
        titleRect = centred(title, -across + title.width / 2, 0);
        break;
    // The model's y runs up: "above" is the larger y.
    case ImagePosition::ImageAbove:
        imageRect = centred(image, 0, down - image.height / 2);
        titleRect = centred(title, 0, -down + title.height / 2);
        break;
    case ImagePosition::ImageBelow:
        imageRect = centred(image, 0, -down + image.height / 2);
        titleRect = centred(title, 0, down - title.height / 2);
        break;
    default:
        break;
    }
}

void Button::draw(GraphicsContext& g, Rect) {
    if (bordered_) {
        const double radius = bezel_ == BezelStyle::Rounded ? 5 : 0;
        // Inset by half the outline's width, so the stroke, centred on the path, stays within the
        // bounds.
        const Path bezel = Path::roundedRect(bounds().insetBy(0.5, 0.5), radius);
        // A push-on button keeps its pressed look while it is on, even without the mouse held
        // down.
        const bool pressed = isHighlighted() || (type_ == Type::PushOnPushOff && state_ == StateValue::On);
        g.fill(bezel, pressed ? kPressedBezelColor : kBezelColor, FillRule::NonZero);
        g.stroke(bezel, kBezelEdgeColor, 1, 1);
    }
    Rect imageRect, titleRect;
    arrange(imageRect, titleRect);
    const bool showsImage = image_ && imagePosition_ != ImagePosition::NoImage;
    if (showsImage) g.drawImage(*image_, imageRect);
    if (imagePosition_ != ImagePosition::ImageOnly && !attributedTitle_.string().empty()) {
        // The attributes of the first character style the whole title; later spans have no effect
        // on the drawing.
        const auto attributes = attributedTitle_.attributesAtIndex(0);
        g.drawText(attributedTitle_.string(), attributes.font.value_or(font()), titleColor(), titleRect);
    }
}

} // namespace ui
