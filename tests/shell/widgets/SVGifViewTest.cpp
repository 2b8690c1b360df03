#include "shell/widgets/SVGifView.h"

#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/ui/UiTest.h"
#include "support/GifBytes.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using Kind = ui::headless::RecordingGraphicsContext::Kind;
using ui::Rect;

// 40 x 20 points: two frames, 0.3 s and 0.7 s.
std::string twoFrames() {
    std::vector<std::uint8_t> red(40 * 20, 0), blue(40 * 20, 1);
    return test::gifBytes(40, 20, {{255, 0, 0}, {0, 0, 255}},
                          {{0, 0, 40, 20, red, 30}, {0, 0, 40, 20, blue, 70}});
}

// The server outlives the context, so the transport drops its kept-alive connection before the server
// stops, which would otherwise wait for it to time out.
class SVGifViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        server.on("GET", "/anim.gif", {200, "image/gif", twoFrames()});
        server.on("GET", "/page", {200, "text/html", "<html></html>"});
        w = std::make_shared<ui::Window>(Rect{100, 100, 200, 200}, ui::Window::Titled);
        view = std::make_shared<SVGifView>(Rect{50, 50, 20, 20});
        w->contentView()->addSubview(view);
        w->makeKeyAndOrderFront();
    }
    std::vector<ui::headless::RecordingGraphicsContext::Operation> pictures() {
        return ui.render(*w).operations(Kind::Image);
    }
    test::LocalHttpServer server;
    platform::TestContext context;
    ui::headless::UiDriver ui;
    std::shared_ptr<ui::Window> w;
    std::shared_ptr<SVGifView> view;
};

TEST_F(SVGifViewTest, ADownloadedGifPlaysItsFramesInALoopFittedIntoTheView) {
    view->setImageURL(server.baseUrl() + "/anim.gif");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return view->gifbitmapRep() != nullptr; }));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].header("Accept"), "image/*");
    ASSERT_EQ(view->gifbitmapRep()->size(), 2u);
    EXPECT_DOUBLE_EQ(view->gifbitmapRep()->at(1).duration, 0.7);
    ASSERT_TRUE(view->giftimer());

    // Wider than the view: halved to 20 x 10 and centred.
    const auto first = pictures();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].area, (Rect{50, 55, 20, 10}));
    EXPECT_EQ(view->currentFrameIdx(), 1);

    // The clock ticks at the first frame's duration and asks for a drawing; each drawing moves on.
    context.loop.advance(0);
    const int displays = ui.server().displays();
    context.loop.advance(0.29);
    EXPECT_EQ(ui.server().displays(), displays);
    context.loop.advance(0.01);
    EXPECT_EQ(ui.server().displays(), displays + 1);
    pictures();
    EXPECT_EQ(view->currentFrameIdx(), 2);
    pictures();
    EXPECT_EQ(view->currentFrameIdx(), 1);
}

TEST_F(SVGifViewTest, WhatDoesNotDecodeOrArriveIsIgnored) {
    view->setImageURL(server.baseUrl() + "/anim.gif");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return view->gifbitmapRep() != nullptr; }));
    const auto* playing = view->gifbitmapRep();
    platform::LogCapture log;
    view->setImageURL(server.baseUrl() + "/page");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return log.contains("is no GIF, PNG or JPEG picture"); }));
    view->setImageURL("http://127.0.0.1:1/none.gif");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return log.contains("the picture did not arrive"); }));
    EXPECT_EQ(view->gifbitmapRep(), playing);
    view->setImage(std::nullopt);
    EXPECT_EQ(view->gifbitmapRep(), playing);
}

TEST_F(SVGifViewTest, AStillPictureHasNoClockAndShowsNothing) {
    const auto gif = twoFrames();
    view->setImage(
        ui::Image::withData({reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size()}, "gif"));
    ASSERT_TRUE(view->giftimer());
    view->setImage(ui::Image("still", {10, 10}));
    EXPECT_EQ(view->gifbitmapRep(), nullptr);
    EXPECT_FALSE(view->giftimer());
    EXPECT_TRUE(pictures().empty());
}

TEST_F(SVGifViewTest, TheClockEndsWithTheView) {
    const auto gif = twoFrames();
    view->setImage(
        ui::Image::withData({reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size()}, "gif"));
    view->removeFromSuperview();
    view.reset();
    // A tick reaching the destroyed view would be caught by the address sanitizer.
    context.loop.advance(1);
}

} // namespace
