#include "shell/widgets/SVPopUpButton.h"

#include "core/SVToolManager.h"
#include "shell/widgets/SVKitColors.h"

namespace {

constexpr ui::Color kClear{0, 0, 0, 0};
constexpr ui::Color kBorder{0, 0, 0, 0.2};
constexpr ui::Color kLabelColor = svkit::rgb(116, 116, 116);

} // namespace

SVPopUpButton::SVPopUpButton(ui::Rect frame)
    : ui::Button(frame), titleLabel_(std::make_shared<SVLabel>()),
      imageView_(std::make_shared<ui::ImageView>()) {
    setWantsLayer(true);
    layer().setBackgroundColor(kClear);
    layer().setCornerRadius(2);
    layer().setBorderWidth(1);
    layer().setBorderColor(kBorder);
    setBordered(false);
    setBezelStyle(BezelStyle::Rounded);
    setButtonType(Type::PushOnPushOff);
    setTitle("");
    titleLabel_->setFont(ui::Font::systemFont(12));
    titleLabel_->setTextColor(kLabelColor);
    titleLabel_->setAlignment(ui::TextAlignment::Left);
    addSubview(titleLabel_);
    addSubview(imageView_);
    setUpImageName(kUpImageName);
    setDownImageName(kDownImageName);
    setAction([](ui::Control& sender) { static_cast<SVPopUpButton&>(sender).showMenu(); });
    hover_.update(*this);
}

SVPopUpButton::~SVPopUpButton() {
    // The desktop may still hold the open menu: it must not report back to a button that is gone.
    if (myMenu_) {
        myMenu_->setDelegate(nullptr);
        myMenu_->cancelTracking();
    }
}

const std::shared_ptr<ui::Menu>& SVPopUpButton::myMenu() {
    if (!myMenu_) {
        myMenu_ = std::make_shared<ui::Menu>();
        myMenu_->setDelegate(this);
    }
    return myMenu_;
}

void SVPopUpButton::setItemsArr(std::vector<std::string> titles) {
    itemsArr_ = std::move(titles);
    myMenu()->removeAllItems();
    allMenuItem_.clear();
    for (std::size_t i = 0; i < itemsArr_.size(); ++i) {
        auto item = std::make_shared<ui::MenuItem>(itemsArr_[i], [weak = weakSelf()](ui::MenuItem& picked) {
            if (auto self = std::static_pointer_cast<SVPopUpButton>(weak.lock())) self->selectItem1(picked);
        });
        item->setTag(static_cast<std::int64_t>(i));
        myMenu_->addItem(item);
        allMenuItem_.push_back(std::move(item));
    }
    showSelectIndex(selectIndex_, false);
}

void SVPopUpButton::selectItem1(ui::MenuItem& item) {
    titleLabel_->setStringValue(item.title());
    showSelectIndex(item.tag(), true);
}

void SVPopUpButton::showSelectIndex(std::int64_t index, bool callback) {
    selectIndex_ = index;
    for (std::size_t i = 0; i < allMenuItem_.size(); ++i) {
        const bool chosen = static_cast<std::int64_t>(i) == index;
        allMenuItem_[i]->setState(chosen ? ui::StateValue::On : ui::StateValue::Off);
        if (chosen) titleLabel_->setStringValue(allMenuItem_[i]->title());
    }
    setImageAlignment(imageAlignment_);
    if (callback && selectBlock_) selectBlock_(index);
}

void SVPopUpButton::setImageAlignment(std::uint64_t alignment) {
    imageAlignment_ = alignment;
    if (alignment == 0 || alignment == 1) layOut(alignment, true);
}

void SVPopUpButton::viewDidMoveToSuperview() {
    if (!laidOut_ && superview()) layOut(imageAlignment_ == 1 ? 1 : 0, false);
}

void SVPopUpButton::layOut(std::uint64_t alignment, bool sizeArrow) {
    if (weakSelf().expired()) return;
    laidOut_ = true;
    if (alignment == 1) {
        titleLabel_->remake([&](ui::ConstraintMaker& m) {
            m.left().equalTo(leftAnchor()).offset(kLabelInset);
            m.right().equalTo(rightAnchor()).offset(-kLabelInset);
            m.top().equalTo(topAnchor());
            m.bottom().equalTo(bottomAnchor());
        });
        const double textWidth = SVToolManager::textWidth(titleLabel_->stringValue(),
                                                          titleLabel_->frame().height(), titleLabel_->font());
        imageView_->remake([&](ui::ConstraintMaker& m) {
            m.left().equalTo(leftAnchor()).offset(frame().width() / 2 + textWidth / 2 + kArrowGap);
            m.centerY().equalTo(centerYAnchor());
        });
        return;
    }
    titleLabel_->remake([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kLabelInset);
        m.right().equalTo(imageView_->leftAnchor());
        m.top().equalTo(topAnchor());
        m.bottom().equalTo(bottomAnchor());
    });
    imageView_->remake([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor());
        m.centerY().equalTo(centerYAnchor());
        if (sizeArrow) m.size().equalTo(ui::Image::named(downImageName_).size());
    });
}

void SVPopUpButton::setUpImageName(std::string name) {
    upImageName_ = std::move(name);
    imageView_->setImage(ui::Image::named(upImageName_));
}

void SVPopUpButton::setDownImageName(std::string name) {
    downImageName_ = std::move(name);
    imageView_->setImage(ui::Image::named(downImageName_));
}

void SVPopUpButton::setBgColor(ui::Color color) {
    imageView_->setWantsLayer(true);
    imageView_->layer().setBackgroundColor(color);
}

void SVPopUpButton::showMenu() {
    const ui::Rect b = bounds();
    myMenu()->setMinimumWidth(frame().width());
    // The menu's top-left corner goes 5 pt below the button's lower-left corner.
    const double y = isFlipped() ? b.maxY() + kMenuGap : b.minY() - kMenuGap;
    myMenu_->popUpMenuPositioningItem(nullptr, {b.x(), y}, this);
}
