// One step of the spotlight as the pointer moves: the hole moved 8 points, the mask and the window's
// shape rebuilt and the 1920 x 1080 overlay repainted with QPainter by the Qt backend where the hole was
// and is now, as each pointer event does. Beside it, in the same run, QPainter filling a 1920 x 1080 ARGB
// image, the least a full repaint costs; the ratio of the two medians says how many such fills a step takes.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another: with xcb and DISPLAY on a private
// 1920 x 1080 Xvfb the step also pays for the window's shape at the X server, most of its cost there.
#include "device/usb/HIDDevice.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtRunLoop.h"
#include "pointer/SVLaserPenManager.h"
#include "support/ReceiverAt.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

QApplication& application() {
    // The offscreen platform says at every step that it keeps no window shape; the shape is still made.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "bench_pointer_overlay";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

void fillOnce(QImage& image) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0, 0, 0, 153));
}

void BM_QPainterFill1920x1080(benchmark::State& state) {
    application();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fillOnce(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterFill1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SpotlightStep1920x1080(benchmark::State& state) {
    application();
    platform::TestContext context;
    context.setService<platform::RunLoop>(std::make_unique<ui::qt::QtRunLoop>());
    ui::qt::QtBackend::install(context);
    context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    context.setShared<HIDDevice>(std::make_unique<devicesim::ReceiverAt>(0, 0));
    SVLaserPenManager& manager = SVLaserPenManager::sharedInstance();
    manager.setLaserPenStatus(SVLaserPenManager::kSpotlight);
    manager.highlighted();
    ui::Window& overlay = *manager.fullWindow();
    overlay.setFrame({0, 0, kWidth, kHeight});
    QCoreApplication::processEvents();
    int x = 400;
    for (auto _ : state) {
        x = x >= 1500 ? 400 : x + 8;
        QCursor::setPos(x, 540);
        manager.mouseMove();
        overlay.displayIfNeeded();
        QCoreApplication::processEvents();
    }
    manager.hideHighlighted();
}
BENCHMARK(BM_SpotlightStep1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
