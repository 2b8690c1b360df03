#include "shell/widgets/SVSegmentedControl.h"

#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"

namespace {

constexpr ui::Color kDark = svkit::rgb(60, 60, 60);
// Each segment takes a third of the control, whatever the number of titles.
constexpr double kSegmentsAcross = 3;

} // namespace

SVSegmentedControl::SVSegmentedControl(ui::Rect frame) : SVBaseView(frame) {
    setWantsLayer(true);
    layer().setMasksToBounds(true);
    layer().setCornerRadius(5);
    layer().setBorderWidth(1);
    layer().setBorderColor(kDark);
}

void SVSegmentedControl::setTitleArr(std::vector<std::string> titles) {
    titleArr_ = std::move(titles);
    // A second set of titles replaces the first instead of piling segments over it.
    for (const auto& old : allItemArr_)
        old->removeFromSuperview();
    for (const auto& old : separators_)
        old->removeFromSuperview();
    allItemArr_.clear();
    separators_.clear();
    layoutSubtreeIfNeeded();
    const double width = bounds().width() / kSegmentsAcross;
    const double height = bounds().height();
    for (std::size_t i = 0; i < titleArr_.size(); ++i) {
        auto segment = std::make_shared<SVButton>(ui::Rect{i * width, 0, width - 1, height});
        segment->setWantsLayer(true);
        segment->layer().setBackgroundColor(ui::Color::white());
        segment->setBordered(false);
        segment->setBezelStyle(ui::Button::BezelStyle::SmallSquare);
        segment->setButtonType(ui::Button::Type::MomentaryPushIn);
        segment->setFont(ui::Font::systemFont(15));
        segment->setTitleColor(kDark);
        segment->setTitle(titleArr_[i]);
        segment->setTag(static_cast<std::int64_t>(i));
        segment->setAction([this](ui::Control& sender) { btnClicked(static_cast<SVButton&>(sender)); });
        addSubview(segment);
        allItemArr_.push_back(segment);
        if (i + 1 == titleArr_.size()) break;
        auto separator = std::make_shared<SVLabel>(ui::Rect{(i + 1) * width, 0, 1, height});
        separator->setDrawsBackground(true);
        separator->setBackgroundColor(kDark);
        addSubview(separator);
        separators_.push_back(separator);
    }
    setSelectIndex(0);
}

void SVSegmentedControl::btnClicked(const SVButton& segment) {
    showSelectIndex(segment.tag(), true);
}

void SVSegmentedControl::showSelectIndex(std::int64_t index, bool isCallback) {
    selectIndex_ = index;
    for (const auto& segment : allItemArr_) {
        const bool selected = segment->tag() == index;
        segment->layer().setBackgroundColor(selected ? kDark : ui::Color::white());
        segment->setTitleColor(selected ? ui::Color::white() : kDark);
    }
    if (isCallback && selectBlock_) selectBlock_(index);
}
