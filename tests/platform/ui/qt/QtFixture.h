// The fixture of the Qt backend's tests: one private Xvfb and one QApplication on it for the whole suite
// (Qt wants its application once), QT_QPA_PLATFORM=xcb only while the suite runs, and per test a test
// context with the Qt run loop and the Qt backend installed. Without Xvfb the tests skip.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtRunLoop.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/QtWindowServer.h"
#include "support/TestContext.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace ui::qt::testing {

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (platform::XvfbServer::program().empty()) return;
        server_ = std::make_unique<platform::XvfbServer>();
        if (!server_->running()) return;
        if (const char* previous = std::getenv("QT_QPA_PLATFORM")) previousPlatform_ = previous;
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "sorvane-test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    static void TearDownTestSuite() {
        application_.reset();
        server_.reset();
        if (previousPlatform_)
            ::setenv("QT_QPA_PLATFORM", previousPlatform_->c_str(), 1);
        else
            ::unsetenv("QT_QPA_PLATFORM");
        previousPlatform_.reset();
    }

    void SetUp() override {
        if (platform::XvfbServer::program().empty())
            GTEST_SKIP() << "no Xvfb program on PATH: Qt tests skipped";
        ASSERT_TRUE(server_ && server_->running()) << (server_ ? server_->error() : "no server");
        ASSERT_TRUE(application_);
        loop = &context.setService<platform::RunLoop>(std::make_unique<QtRunLoop>());
        windows = &QtBackend::install(context);
    }

    // Runs Qt's loop until `done` holds, waiting for real events, for at most `seconds` of real time.
    static bool pumpUntil(const std::function<bool()>& done, double seconds = 5) {
        QElapsedTimer clock;
        clock.start();
        const qint64 limit = static_cast<qint64>(seconds * 1000);
        while (!done()) {
            if (clock.elapsed() > limit) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }

    // A view shown for its picture: filling a white titled window of `size`, key and front with the
    // application active. `native` is null, with a failure, when Qt never shows and exposes it.
    struct ShownView {
        std::shared_ptr<Window> window;
        QtWindow* native = nullptr;
    };
    ShownView showOnWhite(const std::shared_ptr<View>& view, Size size) {
        ShownView shown{std::make_shared<Window>(Rect{{0, 0}, size}, Window::Titled)};
        shown.window->contentView()->setWantsLayer(true);
        shown.window->contentView()->layer().setBackgroundColor(Color::white());
        view->setFrame({{0, 0}, size});
        shown.window->contentView()->addSubview(view);
        shown.window->makeKeyAndOrderFront();
        Application::shared().activateIgnoringOtherApps(true);
        QtWindow* native = windows->nativeWindow(*shown.window);
        EXPECT_NE(native, nullptr);
        if (native && pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }))
            shown.native = native;
        else
            ADD_FAILURE() << "the window was never shown and exposed";
        return shown;
    }

    // The window's picture once Qt can grab one (null after the wait when it cannot).
    static QImage grabOf(QtWindow& native) {
        QImage shot;
        pumpUntil([&] {
            shot = native.grab().toImage();
            return !shot.isNull();
        });
        return shot;
    }

    platform::TestContext context;
    QtRunLoop* loop = nullptr;
    QtWindowServer* windows = nullptr;

private:
    static inline std::unique_ptr<platform::XvfbServer> server_;
    static inline std::unique_ptr<QApplication> application_;
    static inline std::optional<std::string> previousPlatform_;
};

} // namespace ui::qt::testing
