// A horizontal progress bar: a track filling the view and a fill growing from its left edge, the fill's
// width standing for value / maxValue of the bar. The owner colours both (the about pane: a white track
// and a teal fill).
#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"

class CustomProgress : public ui::View {
public:
    explicit CustomProgress(ui::Rect frame = {});

    double maxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }
    // The fill becomes width / maxValue x value, the value held to 0 ... maxValue; nothing while maxValue
    // is 0.
    void setPresent(std::int64_t value);

    const std::shared_ptr<ui::ImageView>& bgimg() const { return bgimg_; }
    const std::shared_ptr<ui::ImageView>& leftimg() const { return leftimg_; }
    // None until the bar has a superview (constraints need the bar owned).
    const std::shared_ptr<ui::LayoutConstraint>& leftImgWidth() const { return leftImgWidth_; }
    void viewDidMoveToSuperview() override;
    // The fill follows the bar's width at every layout: a bar given its value before its first layout (or
    // resized later) still shows the right share.
    void layout() override;

private:
    double maxValue_ = 0;
    std::shared_ptr<ui::ImageView> bgimg_;
    std::shared_ptr<ui::ImageView> leftimg_;
    std::shared_ptr<ui::LayoutConstraint> leftImgWidth_;
    double fillWidth_ = 0;
    // The share of the track the fill stands for, 0 ... 1.
    double fraction_ = 0;
};
