// The fixture of the Qt WebEngine tests: the Qt backend under the private Xvfb (QtTest) with the engine
// module loaded from the build, Chromium's sandbox off (CI runs as root) and no GPU, a local HTTP server
// for the pages, and a window whose content is one web view.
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
    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        factory = std::make_unique<QtWebEngineFactory>(SORVANE_WEBENGINE_MODULE,
                                                       context.paths().caches() + "/WebEngine");
        context.setService<WebEngineFactory>(std::make_unique<Forwarding>(*factory));
    }

    // Shows `view` filling a titled window and waits until its page has finished loading.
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

    // The engine's profile goes before the server, so no kept-alive connection holds the server's end.
    test::LocalHttpServer server;
    std::unique_ptr<QtWebEngineFactory> factory;
    std::shared_ptr<Window> window;

private:
    class Forwarding : public WebEngineFactory {
    public:
        explicit Forwarding(WebEngineFactory& factory) : factory_(factory) {}
        std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                              const WebViewConfiguration& configuration) override {
            return factory_.makeEngine(client, configuration);
        }

    private:
        WebEngineFactory& factory_;
    };
};

} // namespace ui::qt::testing
