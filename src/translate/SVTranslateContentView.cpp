#include "translate/SVTranslateContentView.h"

#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/SVKitColors.h"
#include "translate/SVTranslateManager.h"

namespace {

constexpr ui::Color kLineColor = svkit::rgb(204, 204, 204);
constexpr ui::Color kClear{0, 0, 0, 0};
// Above the panes: the header; between them: the gap.
constexpr double kChrome = SVTranslateContentView::kHeaderHeight + SVTranslateContentView::kPaneGap;

bool isScreenshotsTranslate() {
    return SVUserInfoData::sharedInstance().isScreenshotsTranslate();
}

} // namespace

std::shared_ptr<SVTranslateContentView> SVTranslateContentView::create(ui::Rect frame) {
    auto view = std::make_shared<SVTranslateContentView>(frame);
    view->configUI();
    return view;
}

SVTranslateContentView::SVTranslateContentView(ui::Rect frame) : SVBaseView(frame) {
    setWantsLayer(true);
    layer().setBackgroundColor(kClear);
    layer().setMasksToBounds(false);
}

void SVTranslateContentView::configUI() {
    shadowView_ = std::make_shared<ui::View>();
    shadowView_->setWantsLayer(true);
    shadowView_->layer().setBackgroundColor(ui::Color::white());
    shadowView_->layer().setCornerRadius(kCornerRadius);
    shadowView_->layer().setMasksToBounds(false);
    shadowView_->layer().setShadow({svkit::rgb(112, 112, 112, 0.3), {0, 0}, 1.0, 2.0});
    contentView_ = std::make_shared<ui::View>();
    contentView_->setWantsLayer(true);
    contentView_->layer().setBackgroundColor(ui::Color::white());
    contentView_->layer().setCornerRadius(kCornerRadius);
    contentView_->layer().setMasksToBounds(true);
    for (const auto& view : {shadowView_, contentView_}) {
        addSubview(view);
        view->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this).inset(kInset); });
    }

    headerView_ = std::make_shared<ui::View>();
    headerView_->setWantsLayer(true);
    headerView_->layer().setBackgroundColor(svkit::kTeal);
    contentView_->addSubview(headerView_);
    headerView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(contentView_->leftAnchor());
        m.top().equalTo(contentView_->topAnchor());
        m.right().equalTo(contentView_->rightAnchor());
        m.height().equalTo(kHeaderHeight);
    });

    languageBtn_ = std::make_shared<SVPopUpButton>();
    languageBtn_->setBordered(false);
    languageBtn_->layer().setBorderWidth(0);
    languageBtn_->setTextAlignment(ui::TextAlignment::Center);
    languageBtn_->setTextColor(ui::Color::white());
    languageBtn_->setUpImageName("1_popUpBtn_up_white");
    languageBtn_->setDownImageName("1_popUpBtn_down_white");
    languageBtn_->setImageAlignment(1);
    std::weak_ptr<ui::View> weak = weakSelf();
    languageBtn_->setSelectBlock([weak](std::int64_t index) {
        if (auto self = std::static_pointer_cast<SVTranslateContentView>(weak.lock()))
            self->languageSelected(index);
    });
    // In the header itself, so it is placed from the header's own frame; the header spans the card, whose
    // middle is the content's.
    headerView_->addSubview(languageBtn_);
    languageBtn_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(headerView_->topAnchor());
        m.bottom().equalTo(headerView_->bottomAnchor());
        m.centerX().equalTo(headerView_->centerXAnchor());
        m.width().equalTo(kLanguageButtonWidth);
    });

    fanWordView_ = SVTranslateView::create();
    configPane(fanWordView_);
    fanWordView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(contentView_->leftAnchor()).offset(kInset);
        m.top().equalTo(contentView_->topAnchor()).offset(kHeaderHeight);
        m.right().equalTo(contentView_->rightAnchor()).offset(-kInset);
        fanWordViewHeightCon_ = m.height().equalTo(kInitialPaneHeight);
    });

    lineView_ = std::make_shared<ui::View>();
    lineView_->setWantsLayer(true);
    lineView_->layer().setBackgroundColor(kLineColor);
    contentView_->addSubview(lineView_);
    lineView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(contentView_->leftAnchor()).offset(kSeparatorInset);
        m.right().equalTo(contentView_->rightAnchor()).offset(-kSeparatorInset);
        m.top().equalTo(fanWordView_->bottomAnchor()).offset(kSeparatorGap);
        m.height().equalTo(1);
    });

    yiWordView_ = SVTranslateView::create();
    yiWordView_->setIsYiView(true);
    configPane(yiWordView_);
    yiWordView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fanWordView_->leftAnchor());
        m.right().equalTo(fanWordView_->rightAnchor());
        m.top().equalTo(fanWordView_->bottomAnchor()).offset(kPaneGap);
        yiWordViewHeightCon_ = m.height().equalTo(kInitialPaneHeight);
    });
}

void SVTranslateContentView::configPane(const std::shared_ptr<SVTranslateView>& pane) {
    pane->setContentBgColor(ui::Color::white());
    pane->setTextColor(svkit::kSecondaryText);
    pane->layer().setCornerRadius(0);
    pane->layer().setShadow({kClear, {0, 0}, 1.0, 2.0});
    contentView_->addSubview(pane);
}

std::vector<std::string> SVTranslateContentView::languageTitles() const {
    SVLanguageManager& languages = SVLanguageManager::sharedInstance();
    return isScreenshotsTranslate() ? languages.readScreenshotsNameList() : languages.readWordInputNameList();
}

void SVTranslateContentView::configTitle() {
    languageBtn_->setItemsArr(languageTitles());
    applyMode();
}

void SVTranslateContentView::showStoredLanguage() {
    SVLanguageManager& languages = SVLanguageManager::sharedInstance();
    languageBtn_->setItemsArr(languageTitles());
    const std::uint64_t stored =
        isScreenshotsTranslate() ? languages.screenshotsTag() : languages.wordInputTag();
    languageBtn_->setSelectIndex(static_cast<std::int64_t>(stored));
}

void SVTranslateContentView::languageSelected(std::int64_t index) {
    SVLanguageManager& languages = SVLanguageManager::sharedInstance();
    auto& center = platform::Context::current().notificationCenter();
    if (isScreenshotsTranslate()) {
        languages.setScreenshotsTag(static_cast<std::uint64_t>(index));
        center.post(kSnipIndexNotification);
    } else {
        languages.setWordInputTag(static_cast<std::uint64_t>(index));
        center.post(kHyperIndexNotification);
    }
    SVTranslateManager::sharedInstance().translateText(fanText_);
}

void SVTranslateContentView::applyHeight(const SVTranslateView& pane, ui::LayoutConstraint& height) {
    if (pane.viewHeight() > 0) height.setConstant(pane.viewHeight());
}

void SVTranslateContentView::setFanText(const std::string& text) {
    fanText_ = text;
    fanWordView_->setStringValue(text);
    applyHeight(*fanWordView_, *fanWordViewHeightCon_);
    applyMode();
}

void SVTranslateContentView::setYiText(const std::string& text) {
    yiText_ = text;
    yiWordView_->setStringValue(text);
    applyHeight(*yiWordView_, *yiWordViewHeightCon_);
    applyMode();
}

void SVTranslateContentView::applyMode() {
    const bool recognitionOnly = SVPopupWindowTool::sharedInstance().isScreenshotsOCR();
    languageBtn_->setHiddenImageView(recognitionOnly);
    languageBtn_->setEnabled(!recognitionOnly);
    if (recognitionOnly) {
        languageBtn_->setStringValue(HNLLocalizedString::hnlAppLocalizedString("识别结果"));
        viewHeight_ = fanWordViewHeight() + kChrome;
    } else {
        // Back from recognition only, the pop-up shows its chosen language again.
        languageBtn_->showSelectIndex(languageBtn_->selectIndex(), false);
        viewHeight_ = fanWordViewHeight() + yiWordViewHeight() + kChrome;
    }
    setNeedsLayout();
}
