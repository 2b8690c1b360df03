#include "voice/PersonalitySettingViewController.h"

#include "core/HNLLocalizedString.h"
#include "platform/ui/ConstraintMaker.h"
#include "voice/SVCommandViewModel.h"

namespace {

constexpr ui::Color kTipColor{112 / 255.0, 112 / 255.0, 112 / 255.0, 1};
constexpr double kTabLeft = 33, kTabTop = 39, kTabHeight = 27, kTabFont = 20, kTabGap = 40;
constexpr double kLineGap = 6, kLineHeight = 2, kLineRadius = 2;
constexpr double kTipLeft = 15, kTipHeight = 30, kTipFont = 14;
constexpr double kPanelInset = 15, kPanelTop = 30, kPanelBottomGap = 50, kEntryPanelWidth = 280;

constexpr const char* kTipKeys[] = {"第一步：添加并创建指令设置", "第二步：点击语音助手键，输入语音指令词",
                                    "第三步：打开相应的文件（夹）、网站等"};

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

} // namespace

void PersonalitySettingViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, kPageSize}));
}

void PersonalitySettingViewController::viewDidLoad() {
    SVBaseViewController::viewDidLoad();
    configData();
    configUI();
    configTitle();
}

void PersonalitySettingViewController::configData() {
    SVCommandViewModel::sharedInstance().requestNetCommonCmdList();
}

void PersonalitySettingViewController::configUI() {
    buildTabs();
    buildTips();
    buildContent();
    typeBtnClicked(*commandWordBtn_);
    hotWordBtn_->setHidden(true);
}

std::shared_ptr<SVButton> PersonalitySettingViewController::tabButton() {
    auto button = std::make_shared<SVButton>();
    button->setBordered(false);
    button->setFont(ui::Font::systemFont(kTabFont));
    std::weak_ptr<ui::Responder> weak = button->weak_from_this();
    button->setAction([this, weak](ui::Control&) {
        if (auto sender = weak.lock()) typeBtnClicked(static_cast<SVButton&>(*sender));
    });
    view()->addSubview(button);
    return button;
}

void PersonalitySettingViewController::buildTabs() {
    const auto& page = view();
    commandWordBtn_ = tabButton();
    commandWordBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(page->leftAnchor()).offset(kTabLeft);
        m.top().equalTo(page->topAnchor()).offset(kTabTop);
        m.width().greaterThanOrEqualTo(0);
        m.height().equalTo(kTabHeight);
    });
    hotWordBtn_ = tabButton();
    hotWordBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(commandWordBtn_->rightAnchor()).offset(kTabGap);
        m.centerY().equalTo(commandWordBtn_->centerYAnchor());
        m.width().greaterThanOrEqualTo(0);
        m.height().equalTo(kTabHeight);
    });
    lineImageView_ = std::make_shared<ui::ImageView>();
    lineImageView_->setWantsLayer(true);
    lineImageView_->layer().setBackgroundColor(kSelectedColor);
    lineImageView_->layer().setCornerRadius(kLineRadius);
    page->addSubview(lineImageView_);
}

void PersonalitySettingViewController::buildTips() {
    const auto& page = view();
    bottomTipView_ = std::make_shared<ui::View>();
    page->addSubview(bottomTipView_);
    bottomTipView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*page);
        m.right().equalTo(*page);
        m.bottom().equalTo(*page);
        m.height().equalTo(kTipsHeight);
    });
    for (std::size_t n = 0; n < tipLabels_.size(); ++n) {
        auto label = std::make_shared<SVLabel>();
        label->setFont(ui::Font::systemFont(kTipFont));
        label->setTextColor(kTipColor);
        bottomTipView_->addSubview(label);
        label->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(bottomTipView_->leftAnchor()).offset(kTipLeft);
            m.top().equalTo(bottomTipView_->topAnchor()).offset(kTipSpacing * static_cast<double>(n));
            m.width().greaterThanOrEqualTo(0);
            m.height().equalTo(kTipHeight);
        });
        tipLabels_[n] = std::move(label);
    }
}

void PersonalitySettingViewController::buildContent() {
    const auto& page = view();
    commandWordView_ = CommandWordView::create();
    hotWordView_ = std::make_shared<ui::View>();
    for (const auto& content :
         std::initializer_list<std::shared_ptr<ui::View>>{commandWordView_, hotWordView_}) {
        page->addSubview(content);
        content->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(*page);
            m.right().equalTo(*page);
            m.top().equalTo(lineImageView_->bottomAnchor());
            m.bottom().equalTo(bottomTipView_->topAnchor());
        });
    }
    buildHotWordPanels();
}

void PersonalitySettingViewController::buildHotWordPanels() {
    addHotWordView_ = AddHotWordView::create();
    hotWordListView_ = HotWordView::create();
    hotWordView_->addSubview(addHotWordView_);
    hotWordView_->addSubview(hotWordListView_);
    addHotWordView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(hotWordView_->leftAnchor()).offset(kPanelInset);
        m.top().equalTo(hotWordView_->topAnchor()).offset(kPanelTop);
        m.bottom().equalTo(hotWordView_->bottomAnchor()).offset(-kPanelBottomGap);
        m.width().equalTo(kEntryPanelWidth);
    });
    hotWordListView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(addHotWordView_->rightAnchor()).offset(kPanelInset);
        m.right().equalTo(hotWordView_->rightAnchor()).offset(-kPanelInset);
        m.top().equalTo(hotWordView_->topAnchor()).offset(kPanelTop);
        m.bottom().equalTo(hotWordView_->bottomAnchor()).offset(-kPanelBottomGap);
    });
}

void PersonalitySettingViewController::configTitle() {
    commandWordBtn_->setTitle(text("指令词"));
    hotWordBtn_->setTitle(text("热词"));
    for (std::size_t n = 0; n < tipLabels_.size(); ++n)
        tipLabels_[n]->setStringValue(text(kTipKeys[n]));
}

void PersonalitySettingViewController::typeBtnClicked(SVButton& sender) {
    const bool commandTab = &sender == commandWordBtn_.get();
    commandWordBtn_->setTitleColor(commandTab ? kSelectedColor : kTitleColor);
    hotWordBtn_->setTitleColor(commandTab ? kTitleColor : kSelectedColor);
    commandWordView_->setHidden(!commandTab);
    hotWordView_->setHidden(commandTab);
    lineImageView_->remake([&](ui::ConstraintMaker& m) {
        m.width().equalTo(sender);
        m.centerX().equalTo(sender.centerXAnchor());
        m.top().equalTo(sender.bottomAnchor()).offset(kLineGap);
        m.height().equalTo(kLineHeight);
    });
}
