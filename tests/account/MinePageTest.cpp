#include "AccountServerTest.h"
#include "account/LoginView.h"
#include "account/MineViewController.h"
#include "account/RegisterView.h"
#include "account/SVLoginResultModel.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "support/ScopedTimeZone.h"

namespace {

constexpr ui::Size kPage{860, 600};
constexpr const char* kLoginRecord = R"({"id":1,"account":"13800138000","token":"tok-1"})";
// 2025-12-31 16:00 UTC, which is already 1 January 2026 in China.
constexpr const char* kMember = R"({"id":1,"account":"Ada","expiredTime":"1767196800000","token":"tok-2"})";

class MinePageTest : public AccountServerTest {
protected:
    void SetUp() override {
        page = std::make_shared<MineViewController>();
        host(page->view(), kPage);
    }
    MineHeaderView& header() { return page->headerView(); }
    std::vector<ui::View*> accountPanels() {
        std::vector<ui::View*> panels;
        for (const auto& view : page->view()->subviews())
            if (dynamic_cast<LoginView*>(view.get()) || dynamic_cast<RegisterView*>(view.get()))
                panels.push_back(view.get());
        return panels;
    }
    void signInDirectly(const std::string& record) {
        SVUserInfoData& info = SVUserInfoData::sharedInstance();
        info.setIsLogin(true);
        info.setLoginResult(std::make_shared<SVLoginResultModel>(
            SVLoginResultModel::fromJson(nlohmann::ordered_json::parse(record))));
    }
    bool signedInHeader() {
        return !ui.isShown(header().loginBtn()) && ui.isShown(header().rechargeBtn()) &&
               ui.isShown(header().moneyLabel());
    }
    std::shared_ptr<MineViewController> page;
};

TEST(MinePage, AskedForItsHeaderBeforeItsViewLoadedBuildsOneHeaderAndOnePanel) {
    platform::TestContext context;
    ui::headless::UiDriver ui;
    MineViewController page;
    MineHeaderView* header = &page.headerView();
    EXPECT_EQ(&page.headerView(), header);
    EXPECT_EQ(page.view()->subviews().size(), 2u);
}

TEST_F(MinePageTest, SignedOutTheHeaderOffersSignInAndAFetchSendsNothing) {
    EXPECT_TRUE(ui.isShown(header().loginBtn()));
    EXPECT_FALSE(ui.isShown(header().rechargeBtn()));
    EXPECT_FALSE(ui.isShown(header().moneyLabel()));
    EXPECT_EQ(header().nameLabel().stringValue(), "请先登录");
    EXPECT_EQ(header().loginBtn().title(), "登录");
    EXPECT_EQ(header().locationLabel().stringValue(), "位置");
    EXPECT_EQ(ui.imageName(header().headerImageView()), "6_headerDefault_icon");
    EXPECT_EQ(header().rechargeBtn().frame(), header().loginBtn().frame());
    page->getUserInfo();
    ui.settle();
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MinePageTest, SignInEndToEndRemovesThePanelsAndShowsTheMember) {
    platform::ScopedTimeZone china("CST-8");
    answer("/login", 200, kLoginRecord);
    answer("/memberInfo", 200, kMember);
    ui.click(header().loginBtn());
    ASSERT_EQ(accountPanels().size(), 1u);
    auto* login = dynamic_cast<LoginView*>(accountPanels()[0]);
    ui.advance(0.35);
    EXPECT_EQ(login->frame(), (ui::Rect{0, 0, kPage.width, kPage.height}));

    ui.click(login->registerBtn());
    ui.advance(0.35);
    ASSERT_NE(dynamic_cast<RegisterView*>(login->subviews().back().get()), nullptr);
    // The register panel covers the sign-in form; its own back button uncovers it.
    ui.click(dynamic_cast<RegisterView&>(*login->subviews().back()).backBtn());
    ui.advance(0.35);
    ui.click(login->registerBtn());
    ui.advance(0.35);

    // Signed in from underneath the register panel, as the sign-in form is still there.
    login->accountInputView().setStringValue("13800138000");
    login->passwordInputView().setStringValue("pw");
    login->loginBtnClicked();
    ASSERT_TRUE(await([&] { return header().nameLabel().stringValue() == "Ada"; }));
    EXPECT_TRUE(accountPanels().empty());
    const test::RecordedRequest member = lastRequest("/memberInfo");
    EXPECT_EQ(member.method, "GET");
    EXPECT_TRUE(member.target.starts_with("/api/memberInfo?token=tok-1&")) << member.target;
    EXPECT_TRUE(signedInHeader());
    EXPECT_EQ(header().moneyLabel().stringValue(), "到期时间:2026-01-01");
    EXPECT_EQ(SVUserInfoData::sharedInstance().loginResult()->token(), "tok-2");

    // The shell asks again each time the page is chosen.
    page->getUserInfo();
    ASSERT_TRUE(
        await([&] { return lastRequest("/memberInfo").target.starts_with("/api/memberInfo?token=tok-2&"); }));
}

TEST_F(MinePageTest, AFailedMemberFetchAlertsAndLeavesTheHeader) {
    signInDirectly(kLoginRecord);
    answer("/memberInfo", 401, "null", "token已过期");
    page->getUserInfo();
    ASSERT_TRUE(await([&] { return !tools.alerts.empty(); }));
    EXPECT_EQ(tools.alerts, (std::vector<RecordedAlert>{{"获取用户信息失败", "token已过期"}}));
    EXPECT_TRUE(ui.isShown(header().loginBtn()));
    EXPECT_EQ(header().nameLabel().stringValue(), "请先登录");
    EXPECT_EQ(SVUserInfoData::sharedInstance().loginResult()->token(), "tok-1");
}

TEST_F(MinePageTest, AnExpiryInMillisecondsOrSecondsShowsTheSameDate) {
    platform::ScopedTimeZone china("CST-8");
    signInDirectly(kLoginRecord);
    for (const char* expiry : {"1767196800000", "1767196800"}) {
        answer("/memberInfo", 200, std::string(R"({"account":"Ada","expiredTime":")") + expiry + "\"}");
        const std::size_t before = server.requestCount();
        page->getUserInfo();
        ASSERT_TRUE(await([&] { return server.requestCount() > before && signedInHeader(); }));
        ASSERT_TRUE(await([&] { return header().moneyLabel().stringValue() == "到期时间:2026-01-01"; }))
            << expiry << ": " << header().moneyLabel().stringValue();
        SVUserInfoData::sharedInstance().loginResult()->setToken("tok-1");
    }
}

TEST_F(MinePageTest, ALanguageChangeWhileSignedInShowsDateAndTimeUntilTheNextFetch) {
    platform::ScopedTimeZone china("CST-8");
    signInDirectly(kLoginRecord);
    answer("/memberInfo", 200, kMember);
    page->getUserInfo();
    ASSERT_TRUE(await([&] { return header().nameLabel().stringValue() == "Ada"; }));
    changeLanguage(2);
    EXPECT_EQ(header().nameLabel().stringValue(), "Please sign in");
    EXPECT_EQ(header().moneyLabel().stringValue(), "Expires:2026-01-01-00-00-00");
    EXPECT_EQ(header().locationLabel().stringValue(), "Location");
    EXPECT_EQ(header().rechargeBtn().title(), "Top up");
    EXPECT_EQ(page->contentView().tipLabel(1).stringValue(), "My device");
    EXPECT_TRUE(signedInHeader());
    page->getUserInfo();
    ASSERT_TRUE(await([&] { return header().nameLabel().stringValue() == "Ada"; }));
    EXPECT_EQ(header().moneyLabel().stringValue(), "Expires:2026-01-01");
}

TEST_F(MinePageTest, TheDevicePanelFollowsOnlyTheSerialNumber) {
    MineContentView& content = page->contentView();
    EXPECT_EQ(content.snLabel().stringValue(), "");
    EXPECT_EQ(content.deviceNameLabel().stringValue(), "Sorvane-M1");
    EXPECT_EQ(content.electricLabel().stringValue(), "100%");
    EXPECT_EQ(content.firmwareVersionLabel().stringValue(), "版本1.0.0");
    EXPECT_EQ(ui.imageName(content.deviceImageView()), "6_mouse_icon");
    SVUserInfoData::sharedInstance().mouseInfoItem().setSn("SV2406A0017");
    context.notificationCenter().post(devicenote::kHadUSBInfo);
    ui.settle();
    EXPECT_EQ(content.snLabel().stringValue(), "SV2406A0017");
    EXPECT_EQ(content.electricLabel().stringValue(), "100%");
}

TEST_F(MinePageTest, TheSwitchesKeepTheirOwnStateAndLeaveThePunctuationAlone) {
    MineContentView& content = page->contentView();
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    const bool punctuation = info.punctuationSwitch();
    for (SVButton* button : {&content.autoDelRecordBtn(), &content.ledBtn()}) {
        EXPECT_EQ(ui.imageName(*button), "2_switch_off_icon");
        ui.click(*button);
        EXPECT_EQ(ui.imageName(*button), "2_switch_on_icon");
        EXPECT_TRUE(qz_isOn(*button));
    }
    ui.click(content.ledBtn());
    EXPECT_EQ(ui.imageName(content.ledBtn()), "2_switch_off_icon");
    EXPECT_TRUE(qz_isOn(content.autoDelRecordBtn()));
    EXPECT_EQ(info.punctuationSwitch(), punctuation);
}

} // namespace
