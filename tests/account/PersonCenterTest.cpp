#include "AccountTest.h"
#include "account/SVPersonCenterView.h"
#include "account/SVRechargeItem.h"

namespace {

constexpr ui::Color kDim = SVPersonCenterView::kMenuColor;

class PersonCenterTest : public AccountTest {
protected:
    void SetUp() override { centre = host(SVPersonCenterView::create(), {760, 520}); }
    std::vector<ui::Color> menuColours() {
        std::vector<ui::Color> out;
        for (SVButton* button : centre->btnArray())
            out.push_back(button->titleColor());
        return out;
    }
    static std::vector<ui::Color> selected(int index) {
        std::vector<ui::Color> out(4, kDim);
        out[index] = svkit::kTeal;
        return out;
    }
    // Which of the panels beside the menu show, in the order change password, recharge, transcription.
    std::vector<bool> shown() {
        return {ui.isShown(centre->modifyPasswordView()), ui.isShown(centre->rechargeView()),
                ui.isShown(centre->transferAudioView())};
    }
    std::shared_ptr<SVPersonCenterView> centre;
};

TEST_F(PersonCenterTest, StartsOnTheFirstEntryWithTheSignInPanelHidden) {
    ASSERT_EQ(centre->btnArray().size(), 4u);
    EXPECT_EQ(centre->btnArray()[0], &centre->transferAudioBtn());
    EXPECT_EQ(centre->btnArray()[3], &centre->rechargeRecordBtn());
    EXPECT_EQ(centre->currentSelectBtn(), &centre->transferAudioBtn());
    EXPECT_EQ(menuColours(), selected(0));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(centre->loginView().isHidden());
    EXPECT_EQ(centre->subviews().front().get(), &centre->loginView());
    EXPECT_EQ(centre->userInfoView().frame().height(), SVPersonCenterView::kInfoHeight);
    // The menu runs down the left, 40 points apart; the content starts level with its first entry.
    EXPECT_EQ(ui.screenFrame(centre->transferRecordBtn()).maxY() + SVPersonCenterView::kMenuGap,
              ui.screenFrame(centre->transferAudioBtn()).minY());
    EXPECT_EQ(ui.screenFrame(centre->transferAudioView()).maxY(),
              ui.screenFrame(centre->transferAudioBtn()).maxY());
    EXPECT_EQ(centre->rechargeView().frame().width(), SVPersonCenterView::kRechargeWidth);
}

TEST_F(PersonCenterTest, EntriesTwoToFourColourTheirTitleAndShowNoPanel) {
    SVButton* entries[] = {&centre->transferRecordBtn(), &centre->personThesaurusBtn(),
                           &centre->rechargeRecordBtn()};
    for (int i = 0; i < 3; ++i) {
        ui.click(*entries[i]);
        EXPECT_EQ(menuColours(), selected(i + 1)) << i;
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << i;
        EXPECT_EQ(centre->currentSelectBtn(), entries[i]);
    }
    ui.click(centre->transferAudioBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(PersonCenterTest, ChangePasswordThenCancelReturnsToTheSelectedEntry) {
    ui.click(centre->transferRecordBtn());
    ui.click(centre->userInfoView().modifyPasswordBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(menuColours(), selected(1));
    ui.click(centre->modifyPasswordView().saveBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    ui.click(centre->modifyPasswordView().cancelBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(centre->currentSelectBtn(), &centre->transferRecordBtn());

    ui.click(centre->transferAudioBtn());
    ui.click(centre->userInfoView().modifyPasswordBtn());
    ui.click(centre->modifyPasswordView().cancelBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(PersonCenterTest, RechargeShowsItsPanelAndMarksTheFirstTileEachTime) {
    auto tealAt = [&](int index) {
        auto item = centre->rechargeView().collectionView().itemAtIndexPath({0, index});
        return item->layer().borderColor() == svkit::kTeal;
    };
    ui.click(centre->userInfoView().rechargeBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(menuColours(), selected(0));
    ui.click(*centre->rechargeView().collectionView().itemAtIndexPath({0, 2}));
    EXPECT_TRUE(tealAt(2));
    EXPECT_FALSE(tealAt(0));

    ui.click(centre->rechargeView().cancelBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    ui.click(centre->userInfoView().rechargeBtn());
    EXPECT_TRUE(tealAt(0));
    EXPECT_FALSE(tealAt(2));
    ui.click(centre->rechargeView().sureBtn());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(PersonCenterTest, ALanguageChangeRetitlesTheMenuAndKeepsTheSelection) {
    ui.click(centre->personThesaurusBtn());
    changeLanguage(2);
    EXPECT_EQ(centre->transferAudioBtn().title(), "Transcribe audio");
    EXPECT_EQ(centre->rechargeRecordBtn().title(), "Top-up history");
    EXPECT_EQ(menuColours(), selected(2));
    EXPECT_EQ(centre->currentSelectBtn(), &centre->personThesaurusBtn());
}

TEST(PersonCenterHandlers, HoldThePersonCentreWeakly) {
    platform::TestContext context;
    std::weak_ptr<SVPersonCenterView> weak;
    std::shared_ptr<SVUserInfoView> strip;
    std::shared_ptr<SVModifyPasswordView> form;
    {
        auto centre = SVPersonCenterView::create();
        weak = centre;
        strip = std::static_pointer_cast<SVUserInfoView>(centre->userInfoView().shared_from_this());
        form =
            std::static_pointer_cast<SVModifyPasswordView>(centre->modifyPasswordView().shared_from_this());
    }
    EXPECT_TRUE(weak.expired());
    strip->rechargeBtnClicked();
    strip->modifyPasswordBtnClicked();
    form->cancelBtnClicked();
    EXPECT_TRUE(form->isHidden());
}

} // namespace
