// A picture of the key-function page for a person to look at: a four-key layout in Chinese with the
// auxiliary group's DPI and report-rate rows, the RGB switch and the product picture beside the keys.
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVGetCustomerKeyScene.h"
#include "platform/http/HttpTransport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "settings/MouseSettingViewController.h"
#include "support/qt/TestOutput.h"
#include "translate/SVAIWindowTool.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace ui::qt::testing {
namespace {

using Json = nlohmann::ordered_json;

// A dark mouse on a transparent ground, as a product picture would be.
std::string productPicture() {
    // A QImage made from a size and a format starts with undefined pixels, so the transparent fill
    // must come before any drawing.
    QImage image(450, 450, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves first and the rotation follows, so the mouse tilts about the point (260,
    // 225), a little right of the centre at 225. A negative angle turns it counter-clockwise.
    p.translate(260, 225);
    p.rotate(-15);
    // The gradient's points are in the moved and rotated coordinates, so the shade runs across the
    // body and tilts with it.
    QLinearGradient shade(-80, -150, 80, 150);
    shade.setColorAt(0, QColor(70, 74, 82));
    shade.setColorAt(1, QColor(28, 30, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The body is 160 wide and its corner radius is 80, half of that, so both ends come out as
    // half circles.
    p.drawRoundedRect(QRectF(-80, -145, 160, 290), 80, 80);
    p.setPen(QPen(QColor(0, 175, 204), 4));
    p.drawLine(QPointF(0, -143), QPointF(0, -45));
    p.setBrush(QColor(0, 175, 204));
    // The pen of the line above is still set, so the wheel gets an outline in the same colour as
    // its fill.
    p.drawRoundedRect(QRectF(-8, -118, 16, 40), 8, 8);
    // The painter has to let go of the image before it is encoded below.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to take it from.
    image.save(&buffer, "PNG");
    // The PNG contains zero bytes; toStdString() copies by length, so they survive.
    return bytes.toStdString();
}

// Answers every request with the product picture.
class PictureServer : public platform::HttpTransport {
public:
    explicit PictureServer(platform::RunLoop& loop) : loop_(loop) {}
    void send(platform::HttpRequest request,
              std::function<void(platform::HttpResponse)> completion) override {
        platform::HttpResponse response;
        // The test is on the end of the whole URL: one that ends in .png gets the picture, any
        // other gets 404 with an empty body.
        response.status = request.url.ends_with(".png") ? 200 : 404;
        response.body = response.status == 200 ? picture_ : std::string();
        // Delivery waits for a later turn of the loop, so a page must cope with having no picture
        // at first. The copied response keeps the bytes alive until then.
        loop_.post([completion = std::move(completion), response] { completion(response); });
    }

private:
    platform::RunLoop& loop_;
    // Drawn once when the server is made, then copied into each successful answer.
    std::string picture_ = productPicture();
};

// Overrides the building of the subviews with nothing, so the shared AI window tool can be present
// without making its views.
struct QuietAI : SVAIWindowTool {
    void initSubViews() override {}
};

// Builds one kind of press with the actions it offers. Ids are the press name plus the position,
// and the action at `chosen` gets "first" as the string "1", the others "0". For the double press
// of the centre key, chosen is 1, so Action_copy is marked among ids 双击0 to 双击3. An index past the
// end would mark none.
Json press(const char* operation, const char* name, std::vector<std::pair<const char*, const char*>> actions,
           std::size_t chosen) {
    Json childs = Json::array();
    for (std::size_t i = 0; i < actions.size(); ++i)
        childs.push_back({{"id", std::string(name) + std::to_string(i)},
                          {"cmd", actions[i].first},
                          {"name", actions[i].second},
                          {"first", i == chosen ? "1" : "0"}});
    return {{"operation", operation}, {"name", name}, {"childs", childs}};
}

// The layout covers different shapes of key: one press with three voice actions, three presses
// that each choose another action, one press set to the shortcut action, and a press with an empty
// name.
Json fourKeys() {
    const std::vector<std::pair<const char*, const char*>> voice = {
        {"Action_VI", "语音输入"}, {"Action_VT", "语音翻译"}, {"Action_GPT", "AI 助手"}};
    const std::vector<std::pair<const char*, const char*>> common = {
        {"Action_ENTER", "回车"}, {"Action_copy", "复制"}, {"Action_paste", "粘贴"}, {"Action_SK", "快捷键"}};
    // Json::array is spelled out so that a list with a single entry, such as the presses of
    // voice_key, still becomes an array.
    return Json::array({
        {{"key", "voice_key"}, {"name", "语音键"}, {"childs", Json::array({press("sk", "单击", voice, 0)})}},
        {{"key", "center_key"},
         {"name", "中键"},
         {"childs", Json::array({press("sk", "单击", common, 0), press("dk", "双击", common, 1),
                                 press("lk", "长按", common, 2)})}},
        {{"key", "search_key"},
         {"name", "搜索键"},
         {"childs", Json::array({press("sk", "单击", common, 3)})}},
        {{"key", "M_key"}, {"name", "M 键"}, {"childs", Json::array({press("sk", "", common, 1)})}},
    });
}

class KeyFunctionScreenshot : public QtTest {};

TEST_F(KeyFunctionScreenshot, FourKeysTheAuxiliaryGroupAndThePicture) {
    // The transport, the AI tool and the settings are all in place before the page is made further
    // down.
    context.setService<platform::HttpTransport>(std::make_unique<PictureServer>(*loop));
    context.setShared<SVAIWindowTool>(std::make_unique<QuietAI>());
    context.defaults.setBool("isSelectedLanguage", true);
    auto& user = SVUserInfoData::sharedInstance();
    user.setProductCode("41");
    user.mouseInfoItem().setDpi(1);
    // 500 is one of the rates offered in the ReportRate codes below.
    user.setReportRate(500);

    const Size size = MouseSettingViewController::kPageSize;
    auto w = std::make_shared<Window>(Rect{{0, 0}, size}, Window::Titled);
    w->contentView()->setWantsLayer(true);
    w->contentView()->layer().setBackgroundColor(Color::white());
    auto page = std::make_shared<MouseSettingViewController>();
    page->view()->setFrame({{0, 0}, size});
    w->contentView()->addSubview(page->view());
    // The layout is handed to the page directly, with a scene for the same product code as the
    // user data, so no key request has to be answered.
    SVGetCustomerKeyScene scene;
    scene.setProductCode("41");
    // The braces make an array of one object, whose ZH_CN member is again an array of one object
    // with the img address. The local address is not contacted, as PictureServer answers for it.
    const Json images = Json::array({{{"ZH_CN", {{{"img", "http://127.0.0.1/mouse.png"}}}}}});
    page->handleModelInfoWithInfoData(
        {{"id", "m-1"},
         {"images", images},
         {"functions", Json::array({{{"name", "ReportRate"}, {"code", "125,250,500,1000"}}})},
         {"keyInfos", fourKeys()}},
        scene);
    w->makeKeyAndOrderFront();
    Application::shared().activateIgnoringOtherApps(true);
    QtWindow* native = windows->nativeWindow(*w);
    ASSERT_NE(native, nullptr);
    // A window that is ordered front is not drawn at once; a grab makes sense only after the
    // window system has exposed it.
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));
    // The picture comes through the posted answer, so the image can be null or another one for a
    // while. Its name is the address it was loaded from.
    ASSERT_TRUE(pumpUntil([&] {
        const auto& image = page->mouseTypeImageView()->image();
        return image && image->name() == "http://127.0.0.1/mouse.png";
    }));
    // Four keys and the auxiliary group make five.
    EXPECT_EQ(page->groupViews().size(), 5u);
    EXPECT_FALSE(page->enterAIBtn()->isHidden());
    EXPECT_FALSE(page->rgbBtn()->isHidden());
    // The list is taller than the page: its top, then its end with the auxiliary group.
    for (const char* file : {"key-function-page.png", "key-function-page-end.png"}) {
        // The backend repaints what changed on its next turn of the loop.
        pumpUntil([] { return false; }, 0.3);
        const QImage shot = grabOf(*native);
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(saveToTestOutput(shot, file));
        // Scrolling comes after the grab, so the first file shows the top of the list and the
        // second its end.
        page->scrollView()->scrollToBottom();
    }
    w->orderOut();
}

} // namespace
} // namespace ui::qt::testing
