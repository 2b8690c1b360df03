#include "translate/SVSnipToolView.h"

#include "shell/widgets/SVButton.h"

#include <string>

namespace {

constexpr double kButtonSide = 40;
constexpr double kCornerRadius = 8;
// The bar's left edge lies its width left of the selection's right edge, its bottom 50 points below it.
constexpr double kDrop = 50;

// The button's picture, "snip1_gray" to "snip5_gray" by its number.
std::string imageName(int number) {
    return "snip" + std::to_string(number) + "_gray";
}

} // namespace

SVSnipToolView::SVSnipToolView() {
    configUI();
}

void SVSnipToolView::configUI() {
    setWantsLayer(true);
    layer().setMasksToBounds(true);
    layer().setCornerRadius(kCornerRadius);
    layer().setBackgroundColor(ui::Color{1, 1, 1, 1});
    for (int i = 0; i < kButtonCount; ++i) {
        auto button = std::make_shared<SVButton>(
            ui::Rect{kButtonSide * i, kHeight - kButtonSide, kButtonSide, kButtonSide});
        button->setImage(ui::Image::named(imageName(i + 1)));
        button->setTag(i);
        button->setAction([this](ui::Control& sender) { btnClicked(sender); });
        addSubview(button);
    }
}

void SVSnipToolView::setCenterPoint(ui::Point p) {
    setFrame({p.x - kWidth, p.y - kDrop, kWidth, kHeight});
}

void SVSnipToolView::btnClicked(const ui::Control& sender) const {
    if (btnClickedBlock_) btnClickedBlock_(sender.tag());
}
