// The Mine page signed in and the register panel half filled, painted by the Qt backend under a private
// Xvfb and saved in the test's output folder for a person to look at. The member record comes from a local
// server standing in for the account service.
#include "account/MineViewController.h"
#include "account/RegisterView.h"
#include "account/SVLoginResultModel.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Config.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "support/LocalHttpServer.h"
#include "support/qt/TestOutput.h"

namespace ui::qt::testing {
namespace {

// The main window's page pane; the painting is grabbed from the window itself, larger than the screen.
constexpr Size kPage{700, 560};

// The server outlives the context and its transport's kept-alive connections.
struct AccountServer {
    test::LocalHttpServer server;
};

class AccountScreenshot : protected AccountServer, public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        context.setService<platform::HttpTransport>(std::make_unique<platform::CurlHttpTransport>(*loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
    }
    QImage show(const std::shared_ptr<View>& view, const std::function<bool()>& ready) {
        window = std::make_shared<Window>(Rect{0, 0, kPage.width, kPage.height}, Window::Titled);
        view->setFrame({0, 0, kPage.width, kPage.height});
        window->contentView()->addSubview(view);
        window->makeKeyAndOrderFront();
        Application::shared().activateIgnoringOtherApps(true);
        QtWindow* native = windows->nativeWindow(*window);
        EXPECT_NE(native, nullptr);
        if (!native) return {};
        EXPECT_TRUE(pumpUntil([&] { return native->isVisible() && ready(); }));
        pumpUntil([] { return false; }, 0.3);
        return native->grab().toImage();
    }
    void save(const QImage& shot, const std::string& name) { EXPECT_TRUE(saveToTestOutput(shot, name)); }
    std::shared_ptr<Window> window;
};

TEST_F(AccountScreenshot, TheMinePageSignedIn) {
    server.on("GET", "/api/memberInfo",
              {200, "application/json",
               R"({"statusCode":200,"message":"ok","data":{"id":10086,"account":"lin.wei@example.com",)"
               R"("expiredTime":1798732800000,"type":"1","status":"0"}})"});
    SVUserInfoData& info = SVUserInfoData::sharedInstance();
    info.mouseInfoItem().setSn("SV24M1A0317");
    info.setIsLogin(true);
    info.setLoginResult(std::make_shared<SVLoginResultModel>(
        SVLoginResultModel::fromJson(nlohmann::ordered_json::parse(R"({"token":"member-token"})"))));
    auto page = std::make_shared<MineViewController>();
    MineHeaderView& header = page->headerView();
    page->getUserInfo();
    context.notificationCenter().post(devicenote::kHadUSBInfo);
    const QImage shot =
        show(page->view(), [&] { return header.nameLabel().stringValue() == "lin.wei@example.com"; });
    save(shot, "mine-page-signed-in.png");
    EXPECT_TRUE(header.loginBtn().isHidden());
    EXPECT_EQ(page->contentView().snLabel().stringValue(), "SV24M1A0317");
}

TEST_F(AccountScreenshot, TheRegisterPanelHalfFilled) {
    auto panel = RegisterView::create();
    panel->accountInputView().setStringValue("lin.wei@example.com");
    panel->codeInputView().setStringValue("4821");
    panel->passwordInputView().setStringValue("hunter22");
    panel->codeInputView().getVerificationCode();
    const QImage shot = show(panel, [] { return true; });
    save(shot, "register-panel-half-filled.png");
    EXPECT_FALSE(shot.isNull());
}

} // namespace
} // namespace ui::qt::testing
