// The kit's segmented control: one flat button a segment, each a third of the control wide, with 1-pt
// separators; the selected segment is dark with a white title. Only a click tells `selectBlock`.
#pragma once

#include "shell/widgets/SVBaseView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SVButton;
class SVLabel;

class SVSegmentedControl : public SVBaseView {
public:
    explicit SVSegmentedControl(ui::Rect frame = {});

    const std::vector<std::string>& titleArr() const { return titleArr_; }
    // One segment a title, replacing the segments of earlier titles, and segment 0 selected without a
    // call-back.
    void setTitleArr(std::vector<std::string> titles);
    std::int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(std::int64_t index) { showSelectIndex(index, false); }
    void setSelectBlock(std::function<void(std::int64_t index)> block) { selectBlock_ = std::move(block); }
    const std::vector<std::shared_ptr<SVButton>>& allItemArr() const { return allItemArr_; }
    const std::vector<std::shared_ptr<SVLabel>>& separators() const { return separators_; }

    void btnClicked(const SVButton& segment);
    void showSelectIndex(std::int64_t index, bool isCallback);

private:
    std::vector<std::string> titleArr_;
    std::int64_t selectIndex_ = 0;
    std::function<void(std::int64_t)> selectBlock_;
    std::vector<std::shared_ptr<SVButton>> allItemArr_;
    std::vector<std::shared_ptr<SVLabel>> separators_;
};
