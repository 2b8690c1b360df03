// The fixture of the Qt WebEngine tests: the Qt backend under the private Xvfb (QtTest) with the engine
// module loaded from the build, Chromium's sandbox off (CI runs as root) and no GPU, a local HTTP server
// for the pages, and a window whose content is one web view. The engine starts once per process and its
// profile lives as long as the suite's application (kept-alive connections with it), so every web test
// sits in one suite, and the server is one for the suite: it stops once, when the suite ends.
#pragma once

#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWebEngineFactory.h"
#include "platform/ui/qt/QtWindow.h"
#include "support/LocalHttpServer.h"

#include <QWidget>

namespace ui::qt::testing {

class WebEngineTest : public QtTest {
protected:
    static void TearDownTestSuite() {
        server_.reset();
        QtTest::TearDownTestSuite();
    }

    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!server_) server_ = std::make_unique<test::LocalHttpServer>();
        context.setService<WebEngineFactory>(std::make_unique<QtWebEngineFactory>(
            SORVANE_WEBENGINE_MODULE, SORVANE_TEST_OUTPUT_DIR "/WebEngine"));
    }

    // Shows `view` filling a titled window and waits until its widget shows.
    void show(const std::shared_ptr<WebView>& view, Rect frame = {100, 100, 480, 320}) {
        window = std::make_shared<Window>(frame, Window::Titled);
        view->setFrame({0, 0, frame.width(), frame.height()});
        window->contentView()->addSubview(view);
        window->makeKeyAndOrderFront();
        QtWindow* native = windows->nativeWindow(*window);
        ASSERT_TRUE(native);
        ASSERT_TRUE(
            pumpUntil([&] { return native->isVisible() && widget(*view) && widget(*view)->isVisible(); }));
    }
    static QWidget* widget(const WebView& view) {
        return static_cast<QWidget*>(view.engine().nativeWidget());
    }

    // Runs a script and waits for its value.
    std::optional<nlohmann::json> evaluate(WebView& view, const std::string& script) {
        std::optional<nlohmann::json> value;
        bool done = false;
        view.evaluateJavaScript(script, [&](std::optional<nlohmann::json> result, std::string) {
            value = std::move(result);
            done = true;
        });
        EXPECT_TRUE(pumpUntil([&] { return done; }, 10)) << script;
        return value;
    }

    test::LocalHttpServer& server() { return *server_; }
    std::shared_ptr<Window> window;

private:
    static inline std::unique_ptr<test::LocalHttpServer> server_;
};

} // namespace ui::qt::testing
