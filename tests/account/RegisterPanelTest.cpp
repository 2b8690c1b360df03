#include "AccountServerTest.h"
#include "account/ForgetPasswordView.h"
#include "account/RegisterView.h"
#include "account/SVLoginResultModel.h"
#include "core/SVUserInfoData.h"

namespace {

constexpr ui::Size kPanel{860, 600};

class RegisterPanelTest : public AccountServerTest {
protected:
    template <class Panel> std::shared_ptr<Panel> open() {
        auto panel = host(Panel::create(), kPanel);
        return panel;
    }
    struct Form {
        std::string account, code, password, confirmation;
    };
    void fill(RegisterView& panel, const Form& form) {
        const std::pair<ui::TextField*, const std::string*> entries[] = {
            {&panel.accountInputView().textField(), &form.account},
            {&panel.codeInputView().textField(), &form.code},
            {&panel.passwordInputView().secureTextField(), &form.password},
            {&panel.passwordConfirmInputView().secureTextField(), &form.confirmation}};
        for (const auto& [field, text] : entries)
            if (!text->empty()) typeInto(*field, *text);
    }
    // The query parameter `name` of the last request to `path`, as sent.
    std::string parameter(const std::string& path, const std::string& name) {
        const std::string target = lastRequest(path).target;
        const auto at = target.find(name + "=");
        if (at == std::string::npos) return "<none>";
        const auto from = at + name.size() + 1;
        return target.substr(from, target.find('&', from) - from);
    }
};

struct ValidationCase {
    std::string name;
    std::string account, code, password, confirmation;
    bool ticked;
    RecordedAlert alert;
};

const std::string kAgreementAlert = "请先阅读并同意<<Sorvane隐私政策>>及<<Sorvane用户服务协议>>";

class RegisterValidationTest : public RegisterPanelTest,
                               public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(RegisterValidationTest, TheFirstFailingTestAlertsAndNothingIsSent) {
    const ValidationCase& c = GetParam();
    auto panel = open<RegisterView>();
    fill(*panel, {c.account, c.code, c.password, c.confirmation});
    if (c.ticked) ui.click(panel->checkBtn());
    ui.click(panel->registerBtn());
    EXPECT_EQ(tools.alerts, std::vector<RecordedAlert>{c.alert});
    EXPECT_EQ(server.requestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegisterValidationTest,
    ::testing::Values(
        ValidationCase{"all empty", "", "", "", "", true, {"信息不能为空", "请填写手机号/邮箱"}},
        ValidationCase{"no code", "a@b.cn", "", "pw", "pw", true, {"信息不能为空", "请填写验证码"}},
        ValidationCase{"no password", "a@b.cn", "1234", "", "pw", true, {"信息不能为空", "请填写密码"}},
        ValidationCase{
            "no confirmation", "a@b.cn", "1234", "pw", "", true, {"信息不能为空", "请填写确认密码"}},
        ValidationCase{"differ in case", "a@b.cn", "1234", "pw", "PW", true, {"两次输入密码不一致", ""}},
        ValidationCase{"box off", "a@b.cn", "1234", "pw", "pw", false, {kAgreementAlert, ""}}),
    ui::testing::caseName);

TEST_F(RegisterPanelTest, TheResetPanelAsksNoAgreement) {
    auto panel = open<ForgetPasswordView>();
    EXPECT_FALSE(ui.isShown(panel->checkBtn()));
    EXPECT_FALSE(ui.isShown(panel->agreementLabel()));
    EXPECT_EQ(panel->registerBtn().title(), "找回密码");
    answer("/resetPwd", 200);
    fill(*panel, {"a@b.cn", "1234", "pw", "pw"});
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return !popup.tips.empty(); }));
    EXPECT_TRUE(tools.alerts.empty());
}

struct KindCase {
    std::string name;
    std::string account;
    std::string type;
};

class AccountKindTest : public RegisterPanelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AccountKindTest, AnAtSignAnywhereMakesAnEmailForTheCodeAndTheRegistration) {
    const KindCase& c = GetParam();
    answer("/getCode", 200);
    answer("/register", 200, R"({"token":"t-1"})");
    auto panel = open<RegisterView>();
    fill(*panel, {c.account, "", "", ""});
    ui.click(panel->codeInputView().rightBtn());
    ASSERT_TRUE(await([&] { return panel->codeInputView().isCountingDown(); }));
    EXPECT_EQ(parameter("/getCode", "accountType"), c.type);
    EXPECT_EQ(parameter("/getCode", "codeType"), "REGISTER");
    EXPECT_EQ(parameter("/getCode", "country"), "");
    fill(*panel, {"", "1234", "pw", "pw"});
    ui.click(panel->checkBtn());
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return SVUserInfoData::sharedInstance().isLogin(); }));
    EXPECT_EQ(parameter("/register", "type"), c.type);
}

INSTANTIATE_TEST_SUITE_P(Accounts, AccountKindTest,
                         ::testing::Values(KindCase{"email", "me@example.com", "EMAIL"},
                                           KindCase{"at first", "@13800", "EMAIL"},
                                           KindCase{"phone", "13800138000", "PHONE"}),
                         ui::testing::caseName);

TEST_F(RegisterPanelTest, ACodeRequestKeepsTheButtonOffUntilItsReply) {
    auto panel = open<RegisterView>();
    SVButton& button = panel->codeInputView().rightBtn();
    ui.click(button);
    EXPECT_EQ(tools.alerts, (std::vector<RecordedAlert>{{"信息不能为空", "请填写手机号/邮箱"}}));
    EXPECT_TRUE(button.isEnabled());

    server.on("POST", "/api/getCode", {200, "application/json", envelope(500, "发送太频繁")});
    fill(*panel, {"13800138000", "", "", ""});
    ui.click(button);
    EXPECT_FALSE(button.isEnabled());
    ASSERT_TRUE(await([&] { return tools.alerts.size() == 2; }));
    EXPECT_EQ(tools.alerts.back(), (RecordedAlert{"获取验证码失败", "发送太频繁"}));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(panel->codeInputView().isCountingDown());

    answer("/getCode", 200);
    ui.click(button);
    ASSERT_TRUE(await([&] { return panel->codeInputView().isCountingDown(); }));
    EXPECT_FALSE(button.isEnabled());
    ui.advance(1);
    EXPECT_EQ(button.title(), "59s后重新获取");
}

TEST_F(RegisterPanelTest, ARegistrationSignsInWithoutATipOrSavingTheAccount) {
    answer("/register", 200, R"({"id":7,"account":"me@example.com","token":"t-7"})");
    int& signIns = countSignIns();
    auto panel = open<RegisterView>();
    fill(*panel, {"me@example.com", "1234", "pw", "pw"});
    ui.click(panel->checkBtn());
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return signIns > 0; }));
    const SVUserInfoData& info = SVUserInfoData::sharedInstance();
    EXPECT_TRUE(info.isLogin());
    EXPECT_EQ(info.loginResult()->token(), "t-7");
    EXPECT_EQ(info.loginResult()->idStr(), "7");
    EXPECT_EQ(info.account(), "");
    EXPECT_EQ(info.password(), "");
    EXPECT_TRUE(popup.tips.empty());
    EXPECT_EQ(lastRequest("/register").method, "POST");
}

TEST_F(RegisterPanelTest, AFailedRegistrationAlertsWithTheServersMessage) {
    answer("/register", 409, "null", "账号已存在");
    auto panel = open<RegisterView>();
    fill(*panel, {"me@example.com", "1234", "pw", "pw"});
    ui.click(panel->checkBtn());
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return !tools.alerts.empty(); }));
    EXPECT_EQ(tools.alerts.back(), (RecordedAlert{"注册失败", "账号已存在"}));
    EXPECT_FALSE(SVUserInfoData::sharedInstance().isLogin());
}

TEST_F(RegisterPanelTest, TheTwoHalvesOfTheStatementOpenTheirOwnPages) {
    auto panel = open<RegisterView>();
    const ui::Rect statement = ui.screenFrame(panel->agreementLabel());
    ui.click({statement.minX() + 5, statement.midY()});
    ui.click({statement.maxX() - 5, statement.midY()});
    const std::string host = "http://www.sorvane.com/software/kelvora/explain/views/";
    ASSERT_EQ(workspace.openedURLs.size(), 2u);
    EXPECT_EQ(workspace.openedURLs[0], host + "yszc.html");
    EXPECT_EQ(workspace.openedURLs[1], host + "yhxy.html");
    EXPECT_FALSE(qz_isOn(panel->checkBtn()));
}

TEST_F(RegisterPanelTest, AResetShowsItsTipAndSlidesOutAfterTheSlide) {
    auto under = host(std::make_shared<ui::View>(), kPanel);
    auto panel = ForgetPasswordView::create();
    panel->setFrame({0, 0, kPanel.width, kPanel.height});
    under->addSubview(panel);
    ui.settle();
    answer("/resetPwd", 200);
    fill(*panel, {"13800138000", "1234", "new", "new"});
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return !popup.tips.empty(); }));
    EXPECT_EQ(popup.tips, (std::vector<std::string>{"修改密码成功 success_icon"}));
    EXPECT_EQ(parameter("/resetPwd", "password"), "new");
    EXPECT_EQ(panel->frame().x(), 1000);
    ui.advance(0.3);
    EXPECT_EQ(panel->superview(), under.get());
    ui.advance(0.06);
    EXPECT_EQ(panel->superview(), nullptr);
    EXPECT_EQ(SVUserInfoData::sharedInstance().password(), "");
}

TEST_F(RegisterPanelTest, AFailedResetAlertsAndTheCodeKindIsReset) {
    answer("/getCode", 200);
    answer("/resetPwd", 400, "null", "验证码错误");
    auto panel = open<ForgetPasswordView>();
    fill(*panel, {"13800138000", "", "", ""});
    ui.click(panel->codeInputView().rightBtn());
    ASSERT_TRUE(await([&] { return panel->codeInputView().isCountingDown(); }));
    EXPECT_EQ(parameter("/getCode", "codeType"), "RESET");
    fill(*panel, {"", "1234", "new", "new"});
    ui.click(panel->registerBtn());
    ASSERT_TRUE(await([&] { return !tools.alerts.empty(); }));
    EXPECT_EQ(tools.alerts.back(), (RecordedAlert{"修改密码失败", "验证码错误"}));
    EXPECT_EQ(panel->superview() != nullptr, true);
}

TEST_F(RegisterPanelTest, ALanguageChangeRetitlesTheResetPanelAndKeepsTheAgreementHidden) {
    auto panel = open<ForgetPasswordView>();
    fill(*panel, {"13800138000", "", "", ""});
    changeLanguage(2);
    EXPECT_EQ(panel->registerBtn().title(), "Reset");
    EXPECT_EQ(panel->backBtn().title(), "< Back");
    EXPECT_FALSE(ui.isShown(panel->agreementLabel()));
    EXPECT_EQ(panel->accountInputView().stringValue(), "13800138000");
}

} // namespace
