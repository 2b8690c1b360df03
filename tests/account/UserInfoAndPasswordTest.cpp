/*
 * Drives the account page's two small views through a hosted test window: a strip with nickname,
 * remaining minutes and two buttons, and a three-field password form. Each fixture hosts a fresh
 * view in SetUp, and the tests then click, type or switch language and read the widgets back.
 * Callbacks are set partway through some tests, so the order of clicks and setters is part of what
 * is checked.
 */
#include "AccountTest.h"
#include "account/SVAccountStyle.h"
#include "account/SVModifyPasswordView.h"
#include "account/SVUserInfoView.h"

namespace {

class UserInfoTest : public AccountTest {
protected:
    void SetUp() override { strip = host(SVUserInfoView::create(), {600, 70}); }
    std::shared_ptr<SVUserInfoView> strip;
};

TEST_F(UserInfoTest, TheWidgetsComeInTheirOrderOnceAndShowTheFixedTexts) {
    // Widgets are compared by address, so a second label with the same text would not pass for the
    // expected one. The size assertion comes first because the loop indexes subviews() by the
    // expected count.
    const std::vector<const ui::View*> expected{&strip->nickNameLabel(), &strip->modifyPasswordBtn(),
                                                &strip->durtionTimeTipLabel(), &strip->durtionTimeLabel(),
                                                &strip->rechargeBtn()};
    ASSERT_EQ(strip->subviews().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(strip->subviews()[i].get(), expected[i]) << i;
    EXPECT_EQ(strip->nickNameLabel().stringValue(), "昵称");
    EXPECT_EQ(strip->durtionTimeLabel().stringValue(), "1024");
    EXPECT_EQ(strip->durtionTimeTipLabel().stringValue(), "可用时长(分钟):");
    EXPECT_EQ(ui.backgroundColor(*strip), svkit::rgb(34, 34, 36));
    // The two rows: nickname and caption share a bottom; the minutes sit beside the recharge button.
    EXPECT_EQ(strip->nickNameLabel().frame().maxY(), strip->durtionTimeTipLabel().frame().maxY());
    // 600 is the width passed to host() in SetUp; the two must change together.
    EXPECT_EQ(strip->rechargeBtn().frame().maxX(), 600 - SVUserInfoView::kRechargeRight);
    EXPECT_EQ(strip->durtionTimeLabel().frame().maxX() + SVUserInfoView::kMinutesGap,
              strip->rechargeBtn().frame().minX());
    EXPECT_EQ(strip->durtionTimeLabel().frame().midY(), strip->rechargeBtn().frame().midY());
}

TEST_F(UserInfoTest, ClicksReachTheBlocksOnlyWhenSet) {
    // These clicks come before any block is set: they must be harmless and leave nothing to be
    // delivered later, or the final list would hold more than two entries.
    ui.click(strip->modifyPasswordBtn());
    ui.click(strip->rechargeBtn());
    std::vector<std::string> asked;
    strip->setModifyPasswordBlock([&] { asked.push_back("password"); });
    strip->setRechargeBlock([&] { asked.push_back("recharge"); });
    ui.click(strip->modifyPasswordBtn());
    ui.click(strip->rechargeBtn());
    EXPECT_EQ(asked, (std::vector<std::string>{"password", "recharge"}));
}

TEST_F(UserInfoTest, ALanguageChangeReplacesWrittenTexts) {
    strip->nickNameLabel().setStringValue("someone");
    strip->durtionTimeLabel().setStringValue("5");
    // Both labels were overwritten by hand first, so finding the fixed texts again shows that the
    // language change rewrites them.
    changeLanguage(2);
    EXPECT_EQ(strip->nickNameLabel().stringValue(), "Nickname");
    EXPECT_EQ(strip->durtionTimeLabel().stringValue(), "1024");
    EXPECT_EQ(strip->modifyPasswordBtn().title(), "Change password");
    EXPECT_EQ(strip->rechargeBtn().title(), "Top up");
}

class ModifyPasswordTest : public AccountTest {
protected:
    void SetUp() override { form = host(SVModifyPasswordView::create(), {400, 300}); }
    void typeInto(int index, const std::string& text) {
        ui.click(form->textField(index));
        ui.type(text);
    }
    std::shared_ptr<SVModifyPasswordView> form;
};

TEST_F(ModifyPasswordTest, SaveOnlyRunsItsBlockAndTypedTextSurvives) {
    int saved = 0;
    // No block is set yet, so this click does not count; only the later one brings saved to 1.
    ui.click(form->saveBtn());
    form->setSureBlock([&] { ++saved; });
    typeInto(1, "new-one");
    // Fields 1 and 2 differ on purpose: the block still runs, so the view itself does not compare
    // them.
    typeInto(2, "different");
    ui.click(form->saveBtn());
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(form->textField(0).isSecure());

    int cancelled = 0;
    form->setCancelBlock([&] { ++cancelled; });
    ui.click(form->cancelBtn());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(cancelled, 1);
    // Cancel has just hidden the form. It is shown again to check that the typed text outlives
    // both the hiding and the language change.
    form->setHidden(false);
    changeLanguage(2);
    EXPECT_EQ(form->textField(1).stringValue(), "new-one");
    EXPECT_EQ(form->textField(2).stringValue(), "different");
    EXPECT_EQ(form->tipLabel(0).stringValue(), "Enter your current password");
    EXPECT_EQ(form->saveBtn().title(), "Save");
}

TEST_F(ModifyPasswordTest, PromptsHangUnderTheFieldsAndUnderlinesAreWider) {
    // Three prompts, three fields and three underlines, plus the save and cancel buttons, make 11.
    EXPECT_EQ(form->subviews().size(), 3u * 3u + 2u);
    // Starts at 1 because prompt i is measured against field i - 1. Y grows upwards, so a prompt's
    // maxY lies kGap below that field's minY.
    for (int i = 1; i < SVModifyPasswordView::kFieldCount; ++i)
        EXPECT_EQ(ui.screenFrame(form->tipLabel(i)).maxY(),
                  ui.screenFrame(form->textField(i - 1)).minY() - SVModifyPasswordView::kGap)
            << i;
    EXPECT_EQ(form->textField(0).frame().size, SVModifyPasswordView::kFieldSize);
    int underlines = 0;
    for (const auto& view : form->subviews()) {
        // A height of exactly 1 is what tells an underline from the other subviews.
        if (view->frame().height() != 1) continue;
        ++underlines;
        EXPECT_EQ(view->frame().width(), svaccount::kUnderlineWidth);
    }
    EXPECT_EQ(underlines, 3);
}

TEST_F(ModifyPasswordTest, CancelHidesWithoutABlock) {
    ui.click(form->cancelBtn());
    EXPECT_TRUE(form->isHidden());
}

} // namespace
