// The voice-input popup on the Qt backend (offscreen platform) shown with a growing Chinese text, one call
// per partial result from 50 to 1,000 characters, each update painted before the next; against a
// word-wrapped QLabel of the popup's size given the same texts and painted the same way. The popup's run
// reports how many times the label's time it takes ("x_qlabel"); the goal is within 2.
#include "CpuClock.h"
#include "platform/foundation/Log.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtRunLoop.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/QtWindowServer.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVTextView.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFirstLength = 50;
constexpr int kLastLength = 1000;
// Characters a partial result adds, about what a recogniser adds per reply.
constexpr int kStep = 10;
constexpr std::int64_t kVoiceInput = 33;

// The partial results of one utterance: each the last one and a few characters more.
std::vector<std::string> partialResults() {
    const std::u32string sentence =
        U"今天我们来试一试语音输入，说完之后松开按键，文字就会出现在光标所在的位置。";
    std::u32string text;
    std::vector<std::string> results;
    for (int length = kFirstLength; length <= kLastLength; length += kStep) {
        while (static_cast<int>(text.size()) < length)
            text += sentence[text.size() % sentence.size()];
        results.push_back(QString::fromUcs4(text.data(), length).toStdString());
    }
    return results;
}

// The thread's processor time: on a shared machine, wall time would count the other programs too.
QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_popup_text";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

// The Qt backend over a test context, as the app installs it.
struct QtStage {
    QtStage() {
        application();
        context.setService<platform::RunLoop>(std::make_unique<ui::qt::QtRunLoop>());
        windows = &ui::qt::QtBackend::install(context);
    }
    platform::TestContext context;
    ui::qt::QtWindowServer* windows = nullptr;
};

// The popup as the facade drives it; each update is laid out and painted at once, as the run loop's turn
// after a partial result would, without the icon's animation frames in between.
class PopupRun {
public:
    PopupRun() : popup_(std::make_shared<SVPopupWindow>()) {
        popup_->showSpeechView("", kVoiceInput);
        // The backend maps the window at the end of the loop's turn.
        while (!(native_ = stage_.windows->nativeWindow(*popup_)) || !native_->isVisible())
            QCoreApplication::processEvents();
    }
    ~PopupRun() { popup_->dismissSpeechView(); }
    void show(const std::string& text) {
        popup_->showSpeechView(text, kVoiceInput);
        popup_->displayIfNeeded();
        native_->repaint();
    }
    ui::Size size() const { return popup_->frame().size; }

private:
    QtStage stage_;
    std::shared_ptr<SVPopupWindow> popup_;
    ui::qt::QtWindow* native_ = nullptr;
};

class LabelRun {
public:
    LabelRun() {
        // The popup's text size: the backend sets fonts in pixels.
        QFont font;
        font.setPixelSize(static_cast<int>(SVTextView::kFontSize));
        label_.setFont(font);
        label_.setWordWrap(true);
        label_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_.show();
        // Qt paints only a window that is exposed.
        while (!label_.windowHandle() || !label_.windowHandle()->isExposed())
            QCoreApplication::processEvents();
    }
    void show(const std::string& text, ui::Size size) {
        label_.setText(QString::fromStdString(text));
        label_.resize(static_cast<int>(size.width), static_cast<int>(size.height));
        label_.repaint();
    }

private:
    QApplication& application_ = application();
    QLabel label_;
};

// The popup's frame size after each text, for the label to take the same.
std::vector<ui::Size> popupSizes(const std::vector<std::string>& texts) {
    PopupRun popup;
    std::vector<ui::Size> sizes;
    for (const std::string& text : texts) {
        popup.show(text);
        sizes.push_back(popup.size());
    }
    return sizes;
}

// Seconds of processor time the label takes for one utterance.
double labelSeconds(LabelRun& label, const std::vector<std::string>& texts,
                    const std::vector<ui::Size>& sizes) {
    const double start = cpuSeconds();
    for (std::size_t i = 0; i < texts.size(); ++i)
        label.show(texts[i], sizes[i]);
    return cpuSeconds() - start;
}

void BM_QLabelGrowingText(benchmark::State& state) {
    const std::vector<std::string> texts = partialResults();
    const std::vector<ui::Size> sizes = popupSizes(texts);
    LabelRun label;
    for (auto _ : state)
        labelSeconds(label, texts, sizes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_PopupGrowingText(benchmark::State& state) {
    const auto previous = platform::Log::setSink([](const std::string&) {});
    const std::vector<std::string> texts = partialResults();
    const std::vector<ui::Size> sizes = popupSizes(texts);
    double popupSpent = 0, labelSpent = 0;
    {
        PopupRun popup;
        LabelRun label;
        for (auto _ : state) {
            const double start = cpuSeconds();
            for (const std::string& text : texts)
                popup.show(text);
            popupSpent += cpuSeconds() - start;
            // The label's turn in the same run, so both see the same load on the machine.
            state.PauseTiming();
            labelSpent += labelSeconds(label, texts, sizes);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.counters["x_qlabel"] = popupSpent / labelSpent;
    platform::Log::setSink(previous);
}

BENCHMARK(BM_QLabelGrowingText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupGrowingText)->Unit(benchmark::kMillisecond);

} // namespace
