#include "settings/SmartSettingViewController.h"

#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SearchEngineView.h"
#include "settings/TranslateSettingView.h"
#include "shell/widgets/SVScrollPage.h"
#include "translate/HyperTranslateView.h"
#include "translate/SnipTranslateView.h"

#include <algorithm>

SmartSettingViewController::~SmartSettingViewController() {
    if (inputView_) inputView_->setRefreshUIBlock({});
}

void SmartSettingViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void SmartSettingViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configData();
    configUI();
}

void SmartSettingViewController::configData() {
    usbInfoObserver_ = platform::Context::current().notificationCenter().addObserver(
        devicenote::kHadUSBInfo, [this](const platform::Notification&) { updateLanguage(); });
}

const std::shared_ptr<ui::View>& SmartSettingViewController::contentView() {
    if (contentView_) return contentView_;
    auto made = makeScrollPage(*view(), kTopInset, true);
    scrollView_ = std::move(made.scrollView);
    contentView_ = std::move(made.contentView);
    return contentView_;
}

template <class Panel>
double SmartSettingViewController::stack(const std::shared_ptr<Panel>& panel, const ui::View* above) {
    const auto& content = contentView();
    content->addSubview(panel);
    panel->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(content->leftAnchor()).offset(kPanelInset);
        if (above)
            m.top().equalTo(above->bottomAnchor()).offset(kPanelGap);
        else
            m.top().equalTo(content->topAnchor());
        m.right().equalTo(content->rightAnchor());
        m.height().equalTo(panel->viewHeight());
    });
    return panel->viewHeight();
}

void SmartSettingViewController::configUI() {
    contentView();
    inputView_ = InputSettingView::create();
    lastInputViewHeight_ = stack(inputView_, nullptr);
    // The panel may outlive the page inside the window, so the page takes the block back when it goes.
    inputView_->setRefreshUIBlock([this] { refresh(); });
    double total = lastInputViewHeight_;
    auto translate = TranslateSettingView::create();
    total += stack(translate, inputView_.get());
    auto hyper = HyperTranslateView::create();
    total += stack(hyper, translate.get());
    auto snip = SnipTranslateView::create();
    total += stack(snip, hyper.get());
    total += stack(SearchEngineView::create(), snip.get());
    lastScrollViewHeight_ = total + (kPanelCount - 1) * kPanelGap;
    fitDocument(lastScrollViewHeight_);
    scrollView_->scrollToTop();
}

void SmartSettingViewController::refresh() {
    const double height = inputView_->viewHeight();
    lastScrollViewHeight_ = lastScrollViewHeight_ - lastInputViewHeight_ + height;
    lastInputViewHeight_ = height;
    fitDocument(lastScrollViewHeight_);
    inputView_->update([&](ui::ConstraintMaker& m) { m.height().equalTo(height); });
    scrollView_->scrollToTop();
}

void SmartSettingViewController::fitDocument(double stacked) {
    const double visible = scrollView_->frame().size.height;
    contentView_->setFrame({0, 0, contentView_->frame().size.width, std::max(stacked, visible)});
}
