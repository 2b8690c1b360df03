#include "AccountServerTest.h"
#include "account/ForgetPasswordView.h"
#include "account/LoginView.h"
#include "account/RegisterView.h"
#include "account/SVLoginResultModel.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Config.h"
#include "support/LogCapture.h"

namespace {

constexpr ui::Size kPanel{860, 600};
constexpr const char* kAccount = "13800138000";
constexpr const char* kPassword = "Pa55&w0rd+!";
constexpr const char* kRecord =
    R"({"id":42,"account":"13800138000","expiredTime":"1767225600000","type":1,"status":"0"})";

class SignInPanelTest : public AccountServerTest {
protected:
    void SetUp() override { panel = host(LoginView::create(), kPanel); }
    void fill(const std::string& account, const std::string& password) {
        typeInto(panel->accountInputView().textField(), account);
        typeInto(panel->passwordInputView().secureTextField(), password);
    }
    SVUserInfoData& info() { return SVUserInfoData::sharedInstance(); }
    std::shared_ptr<LoginView> panel;
};

TEST_F(SignInPanelTest, EmptyFieldsAlertInOrderAndSendNothing) {
    ui.click(panel->loginBtn());
    typeInto(panel->accountInputView().textField(), " ");
    ui.click(panel->loginBtn());
    EXPECT_EQ(tools.alerts, (std::vector<RecordedAlert>{{"信息不能为空", "请填写手机号/邮箱"},
                                                        {"信息不能为空", "请填写密码"}}));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(SignInPanelTest, ASignInKeepsTheRecordSavesTheAccountAndPostsOnce) {
    platform::LogCapture log;
    answer("/login", 200, kRecord);
    int& signIns = countSignIns();
    fill(kAccount, kPassword);
    // Saved whatever the box shows.
    ASSERT_FALSE(qz_isOn(panel->checkBtn()));
    ui.click(panel->loginBtn());
    ASSERT_TRUE(await([&] { return signIns > 0; }));

    const test::RecordedRequest request = lastRequest("/login");
    EXPECT_EQ(request.method, "POST");
    EXPECT_NE(request.target.find("account=13800138000&password=Pa55%26w0rd%2B!&serialNo="),
              std::string::npos)
        << request.target;
    EXPECT_TRUE(info().isLogin());
    ASSERT_TRUE(info().loginResult());
    const SVLoginResultModel& record = *info().loginResult();
    EXPECT_EQ(record.idStr(), "42");
    EXPECT_EQ(record.type(), "1");
    EXPECT_EQ(record.expiredTime(), "1767225600");
    EXPECT_EQ(record.token(), std::nullopt);
    EXPECT_EQ(context.defaults.stringForKey("accountKey"), kAccount);
    EXPECT_EQ(info().password(), kPassword);
    EXPECT_EQ(context.credentials.find(kAccount), kPassword);
    EXPECT_EQ(popup.tips, (std::vector<std::string>{"登录成功 success_icon"}));
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(tools.alerts.empty());
    // The password went in the address because the service reads it there; it is written nowhere else.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    EXPECT_FALSE(inAnyFile(kPassword));
    EXPECT_EQ(context.defaults.snapshot().dump().find(kPassword), std::string::npos);
}

struct FailureCase {
    std::string name;
    int status;
    std::string body;
    std::string detail; // empty: any transport error
};

class SignInFailureTest : public SignInPanelTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SignInFailureTest, AlertsAndSavesNothing) {
    const FailureCase& c = GetParam();
    if (c.status)
        server.on("POST", "/api/login", {c.status, "application/json", c.body});
    else
        context.config().set("SVServerBaseURL", "http://127.0.0.1:1/api");
    platform::LogCapture log;
    int& signIns = countSignIns();
    fill(kAccount, kPassword);
    ui.click(panel->loginBtn());
    ASSERT_TRUE(await([&] { return !tools.alerts.empty(); }));
    ASSERT_EQ(tools.alerts.size(), 1u);
    EXPECT_EQ(tools.alerts[0].message, "登录失败");
    if (c.detail.empty())
        EXPECT_FALSE(tools.alerts[0].detail.empty());
    else
        EXPECT_EQ(tools.alerts[0].detail, c.detail);
    EXPECT_EQ(tools.alerts[0].detail.find(kPassword), std::string::npos);
    EXPECT_FALSE(info().isLogin());
    EXPECT_FALSE(info().loginResult());
    EXPECT_EQ(info().account(), "");
    EXPECT_EQ(context.credentials.find(kAccount), std::nullopt);
    EXPECT_EQ(signIns, 0);
    EXPECT_TRUE(popup.tips.empty());
    EXPECT_EQ(panel->passwordInputView().stringValue(), kPassword);
    for (const auto& line : log.lines)
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SignInFailureTest,
    ::testing::Values(FailureCase{"refused", 200, AccountServerTest::envelope(401, "密码错误"), "密码错误"},
                      FailureCase{"empty reply", 200, "", "系统错误"}, FailureCase{"no server", 0, "", ""}),
    ui::testing::caseName);

TEST_F(SignInPanelTest, TheBoxPrefillsTheNextPanelAndUntickingEmptiesIt) {
    answer("/login", 200, kRecord);
    fill(kAccount, kPassword);
    ui.click(panel->rememberPasswordBtn()); // the caption acts as the box
    EXPECT_TRUE(qz_isOn(panel->checkBtn()));
    EXPECT_EQ(ui.imageName(panel->checkBtn()), "6_checkbox_sel_icon");
    EXPECT_TRUE(info().rememberPasswordSwitch());
    ui.click(panel->loginBtn());
    ASSERT_TRUE(await([&] { return !popup.tips.empty(); }));

    auto next = LoginView::create();
    EXPECT_TRUE(qz_isOn(next->checkBtn()));
    EXPECT_EQ(next->accountInputView().stringValue(), kAccount);
    EXPECT_EQ(next->passwordInputView().stringValue(), kPassword);

    ui.click(panel->checkBtn());
    EXPECT_FALSE(info().rememberPasswordSwitch());
    EXPECT_EQ(ui.imageName(panel->checkBtn()), "6_checkbox_nor_icon");
    auto third = LoginView::create();
    EXPECT_EQ(third->accountInputView().stringValue(), "");
    EXPECT_EQ(third->passwordInputView().stringValue(), "");
    EXPECT_EQ(info().password(), kPassword);
}

TEST_F(SignInPanelTest, APasswordTypedWhileRevealedIsSent) {
    answer("/login", 200, kRecord);
    typeInto(panel->accountInputView().textField(), kAccount);
    ui.click(panel->passwordInputView().rightBtn());
    typeInto(panel->passwordInputView().textField(), "open");
    ui.click(panel->loginBtn());
    ASSERT_TRUE(await([&] { return !popup.tips.empty(); }));
    EXPECT_NE(lastRequest("/login").target.find("password=open&"), std::string::npos);
}

TEST_F(SignInPanelTest, RegisterAndResetSlideInOverThePanelAndBackSlidesItAway) {
    ui.click(panel->registerBtn());
    ASSERT_EQ(panel->subviews().empty(), false);
    auto* registerPanel = dynamic_cast<RegisterView*>(panel->subviews().back().get());
    ASSERT_NE(registerPanel, nullptr);
    EXPECT_EQ(registerPanel->frame(), (ui::Rect{0, 0, kPanel.width, kPanel.height}));
    ui.advance(0.35);
    EXPECT_EQ(registerPanel->superview(), panel.get());
    ui.click(registerPanel->backBtn());
    EXPECT_EQ(registerPanel->frame().x(), 1000);
    ui.advance(0.3);
    EXPECT_EQ(registerPanel->superview(), panel.get());
    ui.advance(0.06);
    EXPECT_TRUE(dynamic_cast<RegisterView*>(panel->subviews().back().get()) == nullptr);

    ui.click(panel->forgetPasswordBtn());
    EXPECT_NE(dynamic_cast<ForgetPasswordView*>(panel->subviews().back().get()), nullptr);

    // The reset panel covers this panel's back button with its own, so the click takes it away first.
    ui.advance(0.35);
    ui.click(panel->backBtn());
    ui.advance(0.36);
    EXPECT_TRUE(dynamic_cast<ForgetPasswordView*>(panel->subviews().back().get()) == nullptr);
    EXPECT_NE(panel->superview(), nullptr);
    ui.click(panel->backBtn());
    ui.advance(0.36);
    EXPECT_EQ(panel->superview(), nullptr);
}

TEST_F(SignInPanelTest, ALanguageChangeRetitlesAndKeepsWhatWasTyped) {
    fill(kAccount, kPassword);
    changeLanguage(2);
    EXPECT_EQ(panel->loginBtn().title(), "Sign in");
    EXPECT_EQ(panel->backBtn().title(), "< Back");
    EXPECT_EQ(panel->accountInputView().textField().placeholderString(), "Phone/e-mail");
    EXPECT_EQ(panel->passwordInputView().secureTextField().placeholderString(), "Password");
    EXPECT_EQ(panel->rememberPasswordBtn().title(), "Remember password");
    EXPECT_EQ(panel->accountInputView().stringValue(), kAccount);
    EXPECT_EQ(panel->passwordInputView().stringValue(), kPassword);
}

} // namespace
