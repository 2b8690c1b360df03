// The tip's card: a teal rounded background, the picture fitted over the whole card and one 30-pt line
// of white text along its bottom edge.
#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <memory>

class SVShowTipContentView : public ui::View {
public:
    static constexpr double kWidth = 150;
    static constexpr double kHeight = 180;
    static constexpr double kTextHeight = 30;

    SVShowTipContentView();

    ui::ImageView& statusImageView() const { return *statusImageView_; }
    ui::TextField& tipTextField() const { return *tipTextField_; }

private:
    std::shared_ptr<ui::ImageView> statusImageView_;
    std::shared_ptr<ui::TextField> tipTextField_;
};
