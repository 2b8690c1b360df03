// The fixture of Qt tests that judge what the screen shows: each case runs once on a bare X server and once
// with xcompmgr compositing it (the parameter), grabs the root window and keeps its pictures in the
// target's output folder, named after the case and the compositor.
#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/X11Desktop.h"
#include "support/findProgram.h"
#include "support/qt/TestOutput.h"
#include "support/spawnProgram.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <string>

namespace ui::qt::testing {

class CompositorQtTest : public QtTest, public ::testing::WithParamInterface<bool> {
public:
    static std::string caseName(const ::testing::TestParamInfo<bool>& info) {
        return info.param ? "xcompmgr" : "bare";
    }

protected:
    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (GetParam()) {
            const std::string program = test::findProgram("xcompmgr");
            if (program.empty()) GTEST_SKIP() << "no xcompmgr on PATH";
            compositor_ = test::spawnProgram({program}, {}, nullptr);
            ASSERT_GT(compositor_, 0);
            ASSERT_TRUE(pumpUntil([] { return X11Desktop::hasCompositor(qtDisplay()); }));
        }
        EXPECT_EQ(windows->compositing(), GetParam());
    }
    void TearDown() override {
        if (compositor_ > 0) {
            test::stopProgram(compositor_);
            pumpUntil([] { return !X11Desktop::hasCompositor(qtDisplay()); });
        }
    }

    static _XDisplay* qtDisplay() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->display() : nullptr;
    }
    static bool near(QColor c, int r, int g, int b) {
        return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
    }
    static std::string name(QColor c) { return c.name().toStdString(); }
    // What the first screen shows, as the root window holds it.
    static QImage grab() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    void save(const QImage& shot, const std::string& file) const {
        EXPECT_TRUE(saveToTestOutput(shot, file + (GetParam() ? "-composited.png" : "-bare.png")));
    }
    // The window's native widget once it is mapped and exposed; null, after a failure, when it never is.
    QtWindow* shown(const Window& window) {
        QtWindow* native = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            native = windows->nativeWindow(window);
            return native && native->isVisible() && native->windowHandle()->isExposed();
        }));
        return native;
    }

private:
    pid_t compositor_ = -1;
};

} // namespace ui::qt::testing
