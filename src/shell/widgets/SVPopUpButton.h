// The kit's drop-down choice: a flat box showing the chosen title and an arrow picture; a click opens a
// menu of the titles 5 pt below the box, at least as wide as it, and a pick shows and ticks that title and
// calls the owner back with its index (also for the title already chosen). Showing a stored choice from
// code calls nobody back.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Menu.h"
#include "shell/widgets/SVHoverCursor.h"
#include "shell/widgets/SVLabel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SVPopUpButton : public ui::Button, public ui::Menu::Delegate {
public:
    static constexpr double kLabelInset = 14;
    static constexpr double kMenuGap = 5;
    static constexpr double kArrowGap = 5;
    static constexpr const char* kUpImageName = "1_popUpBtn_up";
    static constexpr const char* kDownImageName = "1_popUpBtn_down";

    explicit SVPopUpButton(ui::Rect frame = {});
    ~SVPopUpButton() override;

    const std::vector<std::string>& itemsArr() const { return itemsArr_; }
    // Replaces the menu's titles and shows the current index again in the new list, calling nobody back.
    void setItemsArr(std::vector<std::string> titles);
    std::int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(std::int64_t index) { showSelectIndex(index, false); }
    // Ticks the item at `index` and shows its title (an index without an item ticks nothing and keeps the
    // text), lays the arrow out again and, with `callback`, tells the owner.
    void showSelectIndex(std::int64_t index, bool callback);
    void setSelectBlock(std::function<void(std::int64_t)> block) { selectBlock_ = std::move(block); }

    // 0: the arrow at the right edge; 1: the arrow just after the title. Other values are kept and change
    // nothing.
    std::uint64_t imageAlignment() const { return imageAlignment_; }
    void setImageAlignment(std::uint64_t alignment);
    const std::string& upImageName() const { return upImageName_; }
    void setUpImageName(std::string name);
    const std::string& downImageName() const { return downImageName_; }
    void setDownImageName(std::string name);

    void setStringValue(std::string text) override { titleLabel_->setStringValue(std::move(text)); }
    void setTextAlignment(ui::TextAlignment alignment) { titleLabel_->setAlignment(alignment); }
    void setTextColor(ui::Color color) { titleLabel_->setTextColor(color); }
    void setBgColor(ui::Color color);
    void setHiddenImageView(bool hidden) { imageView_->setHidden(hidden); }

    void showMenu();
    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    // Made on first use.
    const std::shared_ptr<ui::Menu>& myMenu();

    void menuWillOpen(ui::Menu&) override { imageView_->setImage(ui::Image::named(upImageName_)); }
    void menuDidClose(ui::Menu&) override { imageView_->setImage(ui::Image::named(downImageName_)); }
    void mouseEntered(const ui::Event&) override { SVHoverCursor::entered(); }
    void mouseExited(const ui::Event&) override { SVHoverCursor::exited(); }
    void updateTrackingAreas() override { hover_.update(*this); }
    void viewDidMoveToWindow() override { hover_.update(*this); }
    // The layout made at creation waits for the button to be owned, which constraints need.
    void viewDidMoveToSuperview() override;

private:
    void selectItem1(ui::MenuItem& item);
    // Places the label and the arrow for the alignment; `sizeArrow` pins the arrow to the closed picture's
    // size, which only an applied alignment does.
    void layOut(std::uint64_t alignment, bool sizeArrow);

    std::vector<std::string> itemsArr_;
    std::int64_t selectIndex_ = 0;
    std::function<void(std::int64_t)> selectBlock_;
    std::uint64_t imageAlignment_ = 0;
    std::string upImageName_;
    std::string downImageName_;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Menu> myMenu_;
    std::vector<std::shared_ptr<ui::MenuItem>> allMenuItem_;
    SVHoverCursor hover_;
    bool laidOut_ = false;
};
