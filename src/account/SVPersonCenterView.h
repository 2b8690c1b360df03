// The person centre: a user-info strip across the top, a four-entry side menu and, beside it, the panel of
// the selected entry, or the change-password or recharge panel when the strip asks for one. The phone
// sign-in panel lies over all of it, hidden.
#pragma once

#include "account/SVLoginView.h"
#include "account/SVModifyPasswordView.h"
#include "account/SVRechargeRecordView.h"
#include "account/SVRechargeView.h"
#include "account/SVUserInfoView.h"
#include "voice/SVPersonThesaurusView.h"
#include "voice/SVTransferAudioView.h"
#include "voice/SVTransferRecordView.h"

#include <vector>

class SVPersonCenterView : public SVBaseView {
public:
    static constexpr double kInfoHeight = 70;
    static constexpr double kMenuLeft = 20;
    static constexpr double kMenuGap = 40;
    static constexpr double kMenuHeight = 20;
    static constexpr double kMenuFont = 14;
    static constexpr double kContentLeft = 140;
    static constexpr double kRechargeLeft = 100;
    static constexpr double kRechargeWidth = 375;
    static constexpr ui::Color kMenuColor{1, 1, 1, 0.8};

    // The panels are constrained to the person centre, so it is made in a shared pointer first.
    static std::shared_ptr<SVPersonCenterView> create();

    void initUIData();
    void configTitle() override;
    // Selects the menu entry of `button`: colours the titles and shows that entry's panel alone.
    void selectItem(SVButton& button);

    SVLoginView& loginView();
    SVUserInfoView& userInfoView();
    SVButton& transferAudioBtn();
    SVButton& transferRecordBtn();
    SVButton& personThesaurusBtn();
    SVButton& rechargeRecordBtn();
    const std::vector<SVButton*>& btnArray() const { return btnArray_; }
    SVModifyPasswordView& modifyPasswordView();
    SVRechargeView& rechargeView();
    SVTransferAudioView& transferAudioView();
    // Slots for the panels of entries 2 to 4; nothing fills them yet.
    const std::shared_ptr<SVTransferRecordView>& transferRecordView() const { return transferRecordView_; }
    void setTransferRecordView(std::shared_ptr<SVTransferRecordView> view) {
        transferRecordView_ = std::move(view);
    }
    const std::shared_ptr<SVPersonThesaurusView>& personThesaurusView() const { return personThesaurusView_; }
    void setPersonThesaurusView(std::shared_ptr<SVPersonThesaurusView> view) {
        personThesaurusView_ = std::move(view);
    }
    const std::shared_ptr<SVRechargeRecordView>& rechargeRecordView() const { return rechargeRecordView_; }
    void setRechargeRecordView(std::shared_ptr<SVRechargeRecordView> view) {
        rechargeRecordView_ = std::move(view);
    }
    SVButton* currentSelectBtn() const { return currentSelectBtn_; }

private:
    std::shared_ptr<SVButton> makeMenuButton(int tag);
    SVButton& menuEntry(int tag);
    // Runs `fn` on the person centre while it exists; the sub-panels hold their handlers this way.
    std::function<void()> weakly(void (SVPersonCenterView::*fn)());
    void showModifyPassword();
    void showRecharge();
    void reselectCurrent();
    // Hides every content panel but `keep`.
    void showOnly(ui::View* keep);

    std::shared_ptr<SVLoginView> loginView_;
    std::shared_ptr<SVUserInfoView> userInfoView_;
    std::shared_ptr<SVButton> transferAudioBtn_;
    std::shared_ptr<SVButton> transferRecordBtn_;
    std::shared_ptr<SVButton> personThesaurusBtn_;
    std::shared_ptr<SVButton> rechargeRecordBtn_;
    std::vector<SVButton*> btnArray_;
    std::shared_ptr<SVModifyPasswordView> modifyPasswordView_;
    std::shared_ptr<SVRechargeView> rechargeView_;
    std::shared_ptr<SVTransferAudioView> transferAudioView_;
    std::shared_ptr<SVTransferRecordView> transferRecordView_;
    std::shared_ptr<SVPersonThesaurusView> personThesaurusView_;
    std::shared_ptr<SVRechargeRecordView> rechargeRecordView_;
    SVButton* currentSelectBtn_ = nullptr;
};
