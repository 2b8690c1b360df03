#include "account/SVInputView.h"

#include "AccountTest.h"

namespace {

class SVInputViewTest : public AccountTest {
protected:
    std::shared_ptr<SVInputView> field(unsigned type) {
        auto host = std::make_shared<ui::View>();
        auto input = std::make_shared<SVInputView>();
        this->host(host, {400, 60});
        host->addSubview(input);
        input->setFrame({10, 10, 330, 35});
        input->setInputType(type);
        ui.settle();
        return input;
    }
    std::string title(SVInputView& input) { return input.rightBtn().title(); }
};

TEST_F(SVInputViewTest, RevealAndHideMoveTheTextBetweenTheTwoFields) {
    auto input = field(SVInputView::kSecure);
    input->secureTextField().setPlaceholderString("密码");
    input->setStringValue("s3cret");
    EXPECT_TRUE(ui.isShown(input->secureTextField()));
    EXPECT_FALSE(ui.isShown(input->textField()));
    EXPECT_EQ(input->secureTextField().stringValue(), "s3cret");
    EXPECT_EQ(ui.imageName(input->rightBtn()), "6_eye_nor_icon");

    ui.click(input->rightBtn());
    EXPECT_TRUE(ui.isShown(input->textField()));
    EXPECT_FALSE(ui.isShown(input->secureTextField()));
    EXPECT_EQ(input->textField().stringValue(), "s3cret");
    EXPECT_EQ(ui.imageName(input->rightBtn()), "6_eye_sel_icon");
    // The placeholder was set on the secure field only; the plain field shows none of its own.
    EXPECT_EQ(input->textField().placeholderString(), "");
    EXPECT_EQ(w->firstResponder(), &input->textField());

    ui.type("42");
    EXPECT_EQ(input->stringValue(), "s3cret42");
    ui.click(input->rightBtn());
    EXPECT_TRUE(ui.isShown(input->secureTextField()));
    EXPECT_EQ(input->secureTextField().stringValue(), "s3cret42");
    EXPECT_EQ(input->stringValue(), "s3cret42");
    EXPECT_EQ(ui.imageName(input->rightBtn()), "6_eye_nor_icon");
}

TEST_F(SVInputViewTest, TheClearButtonEmptiesAPlainField) {
    auto input = field(SVInputView::kPlain);
    EXPECT_EQ(ui.imageName(input->rightBtn()), "6_close_icon");
    EXPECT_EQ(input->rightBtn().frame().size, (ui::Size{36, 36}));
    typeInto(input->textField(), "a@b.c");
    EXPECT_EQ(input->stringValue(), "a@b.c");
    ui.click(input->rightBtn());
    EXPECT_EQ(input->stringValue(), "");
}

TEST_F(SVInputViewTest, TheCodeButtonAsksTheOwnerAndCountsDownAMinute) {
    auto input = field(SVInputView::kVerifyCode);
    EXPECT_EQ(title(*input), "发送验证码");
    ui.click(input->rightBtn()); // no owner callback yet: nothing happens
    int asked = 0;
    input->setGetVerifyCodeBlock([&] { ++asked; });
    ui.click(input->rightBtn());
    EXPECT_EQ(asked, 1);

    input->getVerificationCode();
    EXPECT_FALSE(input->rightBtn().isEnabled());
    EXPECT_EQ(title(*input), "发送验证码");
    ui.advance(1.0);
    EXPECT_EQ(title(*input), "59s后重新获取");
    ui.click(input->rightBtn()); // disabled while counting
    EXPECT_EQ(asked, 1);
    ui.advance(58.0);
    EXPECT_EQ(title(*input), "1s后重新获取");
    EXPECT_FALSE(input->rightBtn().isEnabled());
    ui.advance(1.0);
    EXPECT_EQ(title(*input), "发送验证码");
    EXPECT_TRUE(input->rightBtn().isEnabled());
    EXPECT_FALSE(input->isCountingDown());
    ui.advance(5.0);
    EXPECT_EQ(title(*input), "发送验证码");
}

TEST_F(SVInputViewTest, ARestartMidCountdownStartsAgainAtSixtyWithOneTimer) {
    auto input = field(SVInputView::kVerifyCode);
    input->getVerificationCode();
    ui.advance(20.0);
    EXPECT_EQ(title(*input), "40s后重新获取");
    input->getVerificationCode();
    ui.advance(1.0);
    // One tick a second: a second timer would have counted two.
    EXPECT_EQ(title(*input), "59s后重新获取");
    ui.advance(59.0);
    EXPECT_TRUE(input->rightBtn().isEnabled());
}

TEST_F(SVInputViewTest, AFieldDroppedMidCountdownGetsNoFurtherTicks) {
    auto input = field(SVInputView::kVerifyCode);
    input->getVerificationCode();
    ui.advance(3.0);
    input->removeFromSuperview();
    input.reset();
    ui.advance(60.0); // a tick reaching the freed field would be caught by the address sanitizer
    SUCCEED();
}

TEST_F(SVInputViewTest, TheCountdownUsesTheLanguageOfEachTick) {
    auto input = field(SVInputView::kVerifyCode);
    input->getVerificationCode();
    changeLanguage(2);
    EXPECT_EQ(title(*input), "发送验证码");
    ui.advance(1.0);
    EXPECT_EQ(title(*input), "59s to resend");
}

} // namespace
