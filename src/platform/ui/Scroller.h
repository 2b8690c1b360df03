// The bar beside a scroll view's content that shows how much of the document is visible and where: a knob
// whose length is the visible share and whose place is the scroll position. Overlay scrollers float over
// the content and only show while the document is larger than the view.
#pragma once

#include "platform/ui/View.h"

namespace ui {

class Scroller : public View {
public:
    enum class Style { Legacy, Overlay };
    static constexpr double kWidth = 15;
    static constexpr double kOverlayWidth = 7;

    explicit Scroller(bool vertical) : vertical_(vertical) {}

    bool isVertical() const { return vertical_; }
    // 0 at the document's start (its top when vertical), 1 at its end.
    double doubleValue() const { return value_; }
    // The visible share of the document, 0 to 1; at 1 nothing can scroll.
    double knobProportion() const { return proportion_; }
    void setKnob(double value, double proportion);
    Style style() const { return style_; }
    void setStyle(Style style);
    Rect knobRect() const;

    void draw(GraphicsContext& context, Rect dirtyRect) override;

private:
    bool vertical_;
    double value_ = 0;
    double proportion_ = 1;
    Style style_ = Style::Overlay;
};

} // namespace ui
