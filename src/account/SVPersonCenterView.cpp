#include "account/SVPersonCenterView.h"

#include "account/SVAccountStyle.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
enum MenuTag { kTransferAudio = 1, kTransferRecord, kPersonThesaurus, kRechargeRecord };

// Content panels hang beside the menu, from the first entry's top to the bottom edge.
void placeContent(ui::View& panel, const SVPersonCenterView& centre, const ui::View& firstEntry, double left,
                  std::optional<double> width) {
    panel.make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(centre.leftAnchor()).offset(left);
        if (width)
            m.width().equalTo(*width);
        else
            m.right().equalTo(centre.rightAnchor());
        m.top().equalTo(firstEntry.topAnchor());
        m.bottom().equalTo(centre.bottomAnchor());
    });
}
} // namespace

std::shared_ptr<SVPersonCenterView> SVPersonCenterView::create() {
    auto view = std::make_shared<SVPersonCenterView>();
    view->initUIData();
    return view;
}

void SVPersonCenterView::initUIData() {
    loginView().setHidden(true);
    userInfoView();
    configTitle();
    userInfoView().setModifyPasswordBlock(weakly(&SVPersonCenterView::showModifyPassword));
    userInfoView().setRechargeBlock(weakly(&SVPersonCenterView::showRecharge));
    selectItem(transferAudioBtn());
    // Confirming either panel does nothing here yet.
    modifyPasswordView().setCancelBlock(weakly(&SVPersonCenterView::reselectCurrent));
    modifyPasswordView().setSureBlock([] {});
    rechargeView().setCancelBlock(weakly(&SVPersonCenterView::reselectCurrent));
    rechargeView().setSureBlock([] {});
    modifyPasswordView().setHidden(true);
    rechargeView().setHidden(true);
}

void SVPersonCenterView::configTitle() {
    transferAudioBtn().setTitle(svaccount::text("转写音频"));
    transferRecordBtn().setTitle(svaccount::text("转写记录"));
    personThesaurusBtn().setTitle(svaccount::text("个人词库"));
    rechargeRecordBtn().setTitle(svaccount::text("充值记录"));
}

std::function<void()> SVPersonCenterView::weakly(void (SVPersonCenterView::*fn)()) {
    std::weak_ptr<SVPersonCenterView> weak = std::static_pointer_cast<SVPersonCenterView>(shared_from_this());
    return [weak, fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

void SVPersonCenterView::selectItem(SVButton& button) {
    currentSelectBtn_ = &button;
    for (SVButton* entry : btnArray_)
        entry->setTitleColor(entry == &button ? svkit::kTeal : kMenuColor);
    showOnly(nullptr);
    switch (button.tag()) {
    case kTransferAudio:
        transferAudioView().setHidden(false);
        break;
    case kTransferRecord:
        if (transferRecordView_) transferRecordView_->setHidden(false);
        break;
    case kPersonThesaurus:
        if (personThesaurusView_) personThesaurusView_->setHidden(false);
        break;
    case kRechargeRecord:
        if (rechargeRecordView_) rechargeRecordView_->setHidden(false);
        break;
    default:
        break;
    }
}

void SVPersonCenterView::showOnly(ui::View* keep) {
    ui::View* panels[] = {&modifyPasswordView(),      &rechargeView(),
                          &transferAudioView(),       transferRecordView_.get(),
                          personThesaurusView_.get(), rechargeRecordView_.get()};
    for (ui::View* panel : panels)
        if (panel) panel->setHidden(panel != keep);
}

void SVPersonCenterView::showModifyPassword() {
    showOnly(&modifyPasswordView());
}

void SVPersonCenterView::showRecharge() {
    showOnly(&rechargeView());
    rechargeView().initUIData();
}

void SVPersonCenterView::reselectCurrent() {
    if (currentSelectBtn_) selectItem(*currentSelectBtn_);
}

SVLoginView& SVPersonCenterView::loginView() {
    if (loginView_) return *loginView_;
    loginView_ = SVLoginView::create();
    addSubview(loginView_);
    loginView_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });
    return *loginView_;
}

SVUserInfoView& SVPersonCenterView::userInfoView() {
    if (userInfoView_) return *userInfoView_;
    userInfoView_ = SVUserInfoView::create();
    addSubview(userInfoView_);
    userInfoView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor());
        m.top().equalTo(topAnchor());
        m.height().equalTo(kInfoHeight);
    });
    userInfoView_->configTitle();
    return *userInfoView_;
}

std::shared_ptr<SVButton> SVPersonCenterView::makeMenuButton(int tag) {
    auto button = svaccount::makeButton(kMenuFont, kMenuColor);
    button->setTag(tag);
    button->setAction([this](ui::Control& sender) { selectItem(static_cast<SVButton&>(sender)); });
    addSubview(button);
    // Each entry hangs under the one before; the first under the user-info strip.
    const ui::View& above =
        btnArray_.empty() ? static_cast<const ui::View&>(userInfoView()) : *btnArray_.back();
    button->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kMenuLeft);
        m.top().equalTo(above.bottomAnchor()).offset(kMenuGap);
        m.height().equalTo(kMenuHeight);
    });
    btnArray_.push_back(button.get());
    return button;
}

// Entries are made in menu order, each under the one before, whichever is asked for first.
SVButton& SVPersonCenterView::menuEntry(int tag) {
    std::shared_ptr<SVButton>* entries[] = {&transferAudioBtn_, &transferRecordBtn_, &personThesaurusBtn_,
                                            &rechargeRecordBtn_};
    for (int t = kTransferAudio; t <= tag; ++t)
        if (!*entries[t - 1]) *entries[t - 1] = makeMenuButton(t);
    return **entries[tag - 1];
}

SVButton& SVPersonCenterView::transferAudioBtn() {
    return menuEntry(kTransferAudio);
}
SVButton& SVPersonCenterView::transferRecordBtn() {
    return menuEntry(kTransferRecord);
}
SVButton& SVPersonCenterView::personThesaurusBtn() {
    return menuEntry(kPersonThesaurus);
}
SVButton& SVPersonCenterView::rechargeRecordBtn() {
    return menuEntry(kRechargeRecord);
}

SVModifyPasswordView& SVPersonCenterView::modifyPasswordView() {
    if (modifyPasswordView_) return *modifyPasswordView_;
    modifyPasswordView_ = SVModifyPasswordView::create();
    addSubview(modifyPasswordView_);
    placeContent(*modifyPasswordView_, *this, transferAudioBtn(), kContentLeft, std::nullopt);
    return *modifyPasswordView_;
}

SVRechargeView& SVPersonCenterView::rechargeView() {
    if (rechargeView_) return *rechargeView_;
    rechargeView_ = SVRechargeView::create();
    addSubview(rechargeView_);
    placeContent(*rechargeView_, *this, transferAudioBtn(), kRechargeLeft, kRechargeWidth);
    return *rechargeView_;
}

SVTransferAudioView& SVPersonCenterView::transferAudioView() {
    if (transferAudioView_) return *transferAudioView_;
    transferAudioView_ = SVTransferAudioView::create();
    addSubview(transferAudioView_);
    placeContent(*transferAudioView_, *this, transferAudioBtn(), kContentLeft, std::nullopt);
    return *transferAudioView_;
}
