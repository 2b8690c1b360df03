#include "shell/SoftwareManagerViewController.h"

#include "settings/AboutMouseView.h"
#include "settings/SystemLanguageView.h"

#include <algorithm>

void SoftwareManagerViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void SoftwareManagerViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configData();
    configUI();
}

const std::shared_ptr<ui::View>& SoftwareManagerViewController::contentView() {
    if (contentView_) return contentView_;
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setScrollerStyle(ui::Scroller::Style::Overlay);
    scrollView_->setHasVerticalScroller(false);
    scrollView_->setHasHorizontalScroller(false);
    contentView_ = std::make_shared<ui::View>();
    contentView_->setWantsLayer(true);
    contentView_->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
    scrollView_->setDocumentView(contentView_);
    const auto& page = view();
    page->addSubview(scrollView_);
    scrollView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*page);
        m.right().equalTo(*page);
        m.bottom().equalTo(*page);
        m.top().equalTo(page->topAnchor()).offset(kTopInset);
    });
    page->layoutSubtreeIfNeeded();
    contentView_->setFrame({0, 0, scrollView_->frame().size.width, 0});
    return contentView_;
}

void SoftwareManagerViewController::configUI() {
    const auto& content = contentView();
    auto language = std::make_shared<SystemLanguageView>();
    content->addSubview(language);
    const double languageHeight = language->viewHeight();
    language->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(content->leftAnchor()).offset(kPanelInset);
        m.top().equalTo(content->topAnchor()).offset(kPanelGap);
        m.right().equalTo(content->rightAnchor());
        m.height().equalTo(languageHeight);
    });
    auto about = std::make_shared<AboutMouseView>();
    content->addSubview(about);
    const double aboutHeight = about->viewHeight();
    about->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(content->leftAnchor()).offset(kPanelInset);
        m.top().equalTo(content->topAnchor()).offset(kPanelGap + languageHeight + kPanelGap);
        m.right().equalTo(content->rightAnchor());
        m.height().equalTo(aboutHeight);
    });
    const double height = std::max(languageHeight + kPanelGap + aboutHeight + kPanelGap, kMinContentHeight);
    content->setFrame({0, 0, content->frame().size.width, height});
    scrollView_->scrollToTop();
}
