#include "shell/SoftwareManagerViewController.h"

#include "settings/AboutMouseView.h"
#include "settings/SystemLanguageView.h"
#include "shell/widgets/SVScrollPage.h"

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
    auto made = makeScrollPage(*view(), kTopInset, false);
    scrollView_ = std::move(made.scrollView);
    contentView_ = std::move(made.contentView);
    return contentView_;
}

void SoftwareManagerViewController::configUI() {
    const auto& content = contentView();
    auto language = SystemLanguageView::create();
    content->addSubview(language);
    const double languageHeight = language->viewHeight();
    language->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(content->leftAnchor()).offset(kPanelInset);
        m.top().equalTo(content->topAnchor()).offset(kPanelGap);
        m.right().equalTo(content->rightAnchor());
        m.height().equalTo(languageHeight);
    });
    auto about = AboutMouseView::create();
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
