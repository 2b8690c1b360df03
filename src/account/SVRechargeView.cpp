#include "account/SVRechargeView.h"

#include "account/SVAccountStyle.h"
#include "account/SVRechargeItem.h"
#include "core/HNLLocalizedString.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr ui::Color kGridBackground = svkit::rgb(28, 28, 29);
constexpr ui::Color kButtonBackground = svkit::rgb(17, 17, 18);
constexpr double kButtonFont = 10;
constexpr double kButtonRadius = 10;
} // namespace

std::shared_ptr<SVRechargeView> SVRechargeView::create() {
    auto view = std::make_shared<SVRechargeView>();
    view->initUIData();
    return view;
}

void SVRechargeView::initUIData() {
    configTitle();
    ui::CollectionView& grid = collectionView();
    grid.reloadData();
    grid.setScrollerStyle(ui::Scroller::Style::Overlay);
    grid.selectItem({0, 0});
}

void SVRechargeView::configTitle() {
    cancelBtn().setTitle(HNLLocalizedString::hnlAppLocalizedString("取消"));
    sureBtn().setTitle(HNLLocalizedString::hnlAppLocalizedString("确定"));
}

ui::CollectionView& SVRechargeView::collectionView() {
    if (collectionView_) return *collectionView_;
    collectionView_ = std::make_shared<ui::CollectionView>();
    auto& layout = collectionView_->collectionViewLayout();
    layout.setDelegate(this);
    layout.setMinimumLineSpacing(kLineSpacing);
    layout.setMinimumInteritemSpacing(kItemMargin);
    collectionView_->setDataSource(this);
    collectionView_->setBackgroundColor(kGridBackground);
    collectionView_->setContentInsets(kGridInsets);
    collectionView_->registerItem([] { return SVRechargeItem::create(); }, kCellIdentifier);
    addSubview(collectionView_);
    collectionView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.top().equalTo(topAnchor());
        m.right().equalTo(rightAnchor());
        m.bottom().equalTo(bottomAnchor()).offset(-kButtonsRoom);
    });
    return *collectionView_;
}

std::shared_ptr<SVButton> SVRechargeView::makePanelButton(double centreOffset) {
    auto button = svaccount::makeButton(kButtonFont, ui::Color::white(), kButtonBackground, kButtonRadius);
    addSubview(button);
    const ui::View& grid = collectionView();
    button->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(grid.bottomAnchor()).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
        m.centerX().equalTo(centerXAnchor()).offset(centreOffset);
    });
    return button;
}

SVButton& SVRechargeView::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = makePanelButton(-kButtonOffset);
        cancelBtn_->setAction([this](ui::Control&) { cancelBtnClicked(); });
    }
    return *cancelBtn_;
}

SVButton& SVRechargeView::sureBtn() {
    if (!sureBtn_) {
        sureBtn_ = makePanelButton(kButtonOffset);
        sureBtn_->setAction([this](ui::Control&) { sureBtnClicked(); });
    }
    return *sureBtn_;
}

void SVRechargeView::cancelBtnClicked() {
    setHidden(true);
    if (cancelBlock_) cancelBlock_();
}

void SVRechargeView::sureBtnClicked() {
    if (sureBlock_) sureBlock_();
}

std::shared_ptr<ui::CollectionViewItem> SVRechargeView::itemForIndexPath(ui::CollectionView& view,
                                                                         ui::IndexPath indexPath) {
    return view.makeItem(kCellIdentifier, indexPath);
}
