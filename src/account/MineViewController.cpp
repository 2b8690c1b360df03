#include "account/MineViewController.h"

#include "platform/ui/ConstraintMaker.h"

void MineViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configUI();
}

void MineViewController::configUI() {
    headerView();
    contentView();
}

MineHeaderView& MineViewController::headerView() {
    if (headerView_) return *headerView_;
    const auto& page = view();
    headerView_ = MineHeaderView::create(page);
    page->addSubview(headerView_);
    headerView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(page->leftAnchor());
        m.right().equalTo(page->rightAnchor());
        m.top().equalTo(page->topAnchor()).offset(kHeaderTop);
        m.height().equalTo(kHeaderHeight);
    });
    return *headerView_;
}

MineContentView& MineViewController::contentView() {
    if (contentView_) return *contentView_;
    const auto& page = view();
    contentView_ = MineContentView::create();
    page->addSubview(contentView_);
    const ui::View& header = headerView();
    contentView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(page->leftAnchor());
        m.right().equalTo(page->rightAnchor());
        m.top().equalTo(header.bottomAnchor());
        m.bottom().equalTo(page->bottomAnchor());
    });
    return *contentView_;
}
