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

// The page's view loads first: loading builds the header and the panel through these same getters.
MineHeaderView& MineViewController::headerView() {
    const auto& page = view();
    if (headerView_) return *headerView_;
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
    const auto& page = view();
    if (contentView_) return *contentView_;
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
