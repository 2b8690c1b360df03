#include "shell/SVGuideViewController.h"

#include "core/HNLLocalizedString.h"
#include "device/SVMouseCommandManager.h"
#include "platform/foundation/Context.h"
#include "shell/AppDelegate.h"
#include "shell/widgets/SVKitColors.h"

namespace {

// AppKit's medium weight.
constexpr double kTitleWeight = 0.23;

std::shared_ptr<SVLabel> line(ui::Font font, ui::Color color) {
    auto label = std::make_shared<SVLabel>();
    label->setFont(font);
    label->setTextColor(color);
    label->setAlignment(ui::TextAlignment::Center);
    return label;
}

} // namespace

// The layout is fixed here; the texts and colours follow in viewDidLoad and configTitle.
void SVGuideViewController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{{0, 0}, kViewSize});
    setView(root);
    tipLabel1_ = line(ui::Font::systemFont(16, kTitleWeight), svkit::kPrimaryText);
    tipLabel2_ = line(ui::Font::systemFont(13), svkit::kSecondaryText);
    exitBtn_ = std::make_shared<SVButton>();
    exitBtn_->setFont(ui::Font::systemFont(14));
    exitBtn_->setAction([this](ui::Control&) { exitBtnClicked(); });
    for (const auto& view :
         {std::static_pointer_cast<ui::View>(tipLabel1_), std::static_pointer_cast<ui::View>(tipLabel2_),
          std::static_pointer_cast<ui::View>(exitBtn_)})
        root->addSubview(view);
    tipLabel1_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(root->leftAnchor()).offset(kSideInset);
        m.right().equalTo(root->rightAnchor()).offset(-kSideInset);
        m.top().equalTo(root->topAnchor()).offset(kFirstLineTop);
        m.height().equalTo(kLineHeight);
    });
    tipLabel2_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*tipLabel1_);
        m.right().equalTo(*tipLabel1_);
        m.top().equalTo(tipLabel1_->bottomAnchor()).offset(kLineGap);
        m.height().equalTo(kLineHeight);
    });
    exitBtn_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(kButtonSize);
        m.centerX().equalTo(root->centerXAnchor());
        m.bottom().equalTo(root->bottomAnchor()).offset(-kButtonBottom);
    });
}

void SVGuideViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    exitBtn_->setWantsLayer(true);
    exitBtn_->layer().setBackgroundColor(svkit::rgb(230, 230, 230));
    exitBtn_->setTitleColor(svkit::kPrimaryText);
    configTitle();
}

void SVGuideViewController::configTitle() {
    tipLabel1_->setStringValue(HNLLocalizedString::hnlAppLocalizedString("未监测到设备"));
    tipLabel2_->setStringValue(HNLLocalizedString::hnlAppLocalizedString("连接设备后，开始使用"));
    exitBtn_->setTitle(HNLLocalizedString::hnlAppLocalizedString("退出Sorvane"));
}

void SVGuideViewController::exitBtnClicked() {
    SVMouseCommandManager::sharedInstance().sendOpenPopUpWebSiteData();
    platform::Context::current().runLoop().after(kQuitDelaySeconds,
                                                 [] { AppDelegate::sharedInstance().terminate(); });
}
