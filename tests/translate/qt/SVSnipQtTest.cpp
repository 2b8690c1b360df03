// Screen snipping on the Qt backend under a private Xvfb, bare and composited, driven by real X input: the
// selection dragged with XTest over a window of four known colours, the desktop's event monitors (XInput2
// raw events beside our overlays' own presses), Escape through the X key grab, and the tool bar's buttons
// clicked, whose captures go to a local OCR server and to the clipboard.
#include "General/QZKit/QZEventMonitor.h"
#include "XDesktopInput.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/input/MacKeySpace.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/PNGCodec.h"
#include "platform/ui/View.h"
#include "platform/ui/qt/SyntheticKeys.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LocalHttpServer.h"
#include "support/XTestPointer.h"
#include "support/qt/CompositorQtTest.h"
#include "translate/SVSnip.h"
#include "translate/SVSnipToolView.h"
#include "translate/SVTranslateManager.h"
#include "translate/SVTranslateWindow.h"

#include <QClipboard>
#include <QMimeData>

namespace ui::qt::testing {
namespace {

// The window below the overlays: 200 x 200 at root (100, 100), red, green, blue and yellow quarters
// from its top-left, read clockwise from there.
constexpr int kLeft = 100, kTop = 100, kSide = 200, kScreenHeight = 480;
struct Quarter {
    Rect rect; // in the window's view, y up
    int r, g, b;
};
constexpr Quarter kQuarters[] = {
    {{0, 100, 100, 100}, 255, 0, 0},
    {{100, 100, 100, 100}, 0, 255, 0},
    {{100, 0, 100, 100}, 255, 255, 0},
    {{0, 0, 100, 100}, 0, 0, 255},
};
// The colour the pattern has at a root point inside it.
const Quarter& quarterAt(int x, int y) {
    const bool right = x >= kLeft + kSide / 2, bottom = y >= kTop + kSide / 2;
    return kQuarters[bottom ? (right ? 2 : 3) : (right ? 1 : 0)];
}

class Pattern : public View {
public:
    Pattern() : View(Rect{0, 0, kSide, kSide}) {}
    void draw(GraphicsContext& context, Rect) override {
        for (const Quarter& q : kQuarters)
            context.fill(Path::rect(q.rect), Color{q.r / 255.0, q.g / 255.0, q.b / 255.0, 1},
                         FillRule::NonZero);
    }
};

// Every pixel of `picture`, laid at root (x, y), is the pattern's colour there, exactly.
::testing::AssertionResult holdsPatternAt(const QImage& picture, int x, int y) {
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const QColor got = picture.pixelColor(column, row);
            const Quarter& want = quarterAt(x + column, y + row);
            if (got.red() != want.r || got.green() != want.g || got.blue() != want.b)
                return ::testing::AssertionFailure()
                       << "pixel (" << column << ", " << row << ") is " << got.name().toStdString();
        }
    return ::testing::AssertionSuccess();
}

class SnipQtTest : public CompositorQtTest {
protected:
    // The selection, root (150, 150) to (250, 250): a 100-pixel square over the four quarters' meeting.
    static constexpr int kFrom = 150, kTo = 250;

    void SetUp() override {
        CompositorQtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The desktop's input as the app wires it: one X connection for the monitors and the key grabs,
        // our windows' own events to the local monitors.
        ASSERT_TRUE(translatetest::installDesktopInput(context, *loop));
        context.setService<platform::HttpTransport>(std::make_unique<platform::CurlHttpTransport>(*loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        server.on("POST", "/api/ocr",
                  {200, "application/json", R"({"rc": 0, "data": {"words": [{"text": "字"}]}})"});
        showPattern();
    }
    void TearDown() override {
        if (!IsSkipped()) snipper().dismissFullWindow();
        CompositorQtTest::TearDown();
    }

    static SVSnip& snipper() { return SVSnip::sharedInstance(); }

    void showPattern() {
        pattern_ = std::make_shared<Window>(Rect{kLeft, kScreenHeight - kTop - kSide, kSide, kSide},
                                            Window::Borderless);
        pattern_->setContentView(std::make_shared<Pattern>());
        pattern_->orderFront();
        ASSERT_TRUE(shown(*pattern_));
        ASSERT_TRUE(
            pumpUntil([] { return holdsPatternAt(grab().copy(kLeft, kTop, kSide, kSide), kLeft, kTop); }));
    }

    // Snipping over the pattern, its overlay painted (the pattern dimmed at 0.3 black).
    void startSnipping() {
        SVTranslateManager::sharedInstance().snipTranslate();
        ASSERT_TRUE(snipper().isSniping());
        ASSERT_EQ(snipper().allFullWindow().size(), 1u);
        ASSERT_TRUE(shown(*snipper().allFullWindow()[0]));
        QImage shot;
        ASSERT_TRUE(pumpUntil([&] {
            shot = grab();
            return near(shot.pixelColor(kFrom, kFrom), 178, 0, 0);
        })) << name(shot.pixelColor(kFrom, kFrom));
    }
    // The selection in the snipper's terms: points from the bottom-left of the screen.
    static Rect selectionOf(int x0, int y0, int x1, int y1) {
        return {double(std::min(x0, x1)), double(kScreenHeight - std::max(y0, y1)), double(std::abs(x1 - x0)),
                double(std::abs(y1 - y0))};
    }
    // Presses at one root point and drags through the middle to the other, the button still held.
    void pressAndDrag(int x0, int y0, int x1, int y1) {
        test::pressAt(x0, y0);
        ASSERT_TRUE(pumpUntil([] { return snipper().isStart(); }));
        test::movePointer((x0 + x1) / 2, (y0 + y1) / 2);
        test::movePointer(x1, y1);
        ASSERT_TRUE(pumpUntil([&] { return snipper().imageRect() == selectionOf(x0, y0, x1, y1); }))
            << snipper().imageRect().x() << " " << snipper().imageRect().y() << " "
            << snipper().imageRect().width() << " " << snipper().imageRect().height();
    }
    // A whole selection, ending with the tool bar shown under it.
    void snip(int x0, int y0, int x1, int y1) {
        pressAndDrag(x0, y0, x1, y1);
        test::releaseAt(x1, y1);
        ASSERT_TRUE(pumpUntil([] { return snipper().toolView().superview() != nullptr; }));
    }
    // The centre of the tool bar's button `index` in root coordinates: the bar's top lies 10 pixels below
    // the selection, its right edge at the selection's.
    static QPoint buttonCentre(std::int64_t index) {
        return {kTo - 200 + 40 * int(index) + 20, kTo + 10 + 20};
    }
    void clickTool(std::int64_t index) {
        const QPoint at = buttonCentre(index);
        test::clickAt(at.x(), at.y());
        ASSERT_TRUE(pumpUntil([] { return !snipper().isSniping(); }));
    }
    static QImage decoded(const std::string& png) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(png.data()), qsizetype(png.size()), "PNG");
        return image;
    }

    test::LocalHttpServer server;
    std::shared_ptr<Window> pattern_;
};

TEST_P(SnipQtTest, TheSelectionShowsThePatternUndimmedAndItsPixelsReachTheOCRServer) {
    startSnipping();
    // Dragged from the bottom-right to the top-left, as a user may.
    snip(kTo, kTo, kFrom, kFrom);
    // Inside the selection the pattern as it is; around it every quarter at 70 %; the bar white below.
    const QPoint around[] = {{120, 120}, {280, 120}, {280, 250}, {120, 250}};
    const QPoint bar(kTo - 100, kTo + 12);
    QImage shot;
    const auto painted = [&]() -> ::testing::AssertionResult {
        shot = grab();
        if (auto inside = holdsPatternAt(shot.copy(kFrom, kFrom, kTo - kFrom, kTo - kFrom), kFrom, kFrom);
            !inside)
            return inside;
        for (const QPoint at : around) {
            const Quarter& q = quarterAt(at.x(), at.y());
            if (!near(shot.pixelColor(at), q.r * 7 / 10, q.g * 7 / 10, q.b * 7 / 10))
                return ::testing::AssertionFailure()
                       << at.x() << "," << at.y() << " " << name(shot.pixelColor(at));
        }
        if (!near(shot.pixelColor(bar), 255, 255, 255))
            return ::testing::AssertionFailure() << "bar " << name(shot.pixelColor(bar));
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(pumpUntil([&] { return bool(painted()); })) << painted();
    save(shot, "snip-selection");

    clickTool(SVSnip::kRecognise);
    ASSERT_TRUE(pumpUntil(
        [] { return SVPopupWindowTool::sharedInstance().translateWindow().fanText() == "字"; }, 10));
    std::vector<test::RecordedRequest> uploads;
    for (const auto& request : server.requests())
        if (request.path == "/api/ocr") uploads.push_back(request);
    ASSERT_EQ(uploads.size(), 1u);
    bool sent = false;
    for (const auto& part : uploads[0].parts) {
        if (part.name != "file") continue;
        sent = true;
        const QImage picture = decoded(part.content);
        EXPECT_EQ(picture.size(), QSize(kTo - kFrom, kTo - kFrom));
        EXPECT_TRUE(holdsPatternAt(picture, kFrom, kFrom));
    }
    EXPECT_TRUE(sent) << "no picture in the upload";
}

TEST_P(SnipQtTest, AClickKeepsSnippingArmedAndCopyPutsTheNextSelectionOnTheClipboardAsPNG) {
    startSnipping();
    test::clickAt(kTo, kFrom);
    ASSERT_TRUE(pumpUntil([] {
        return !snipper().isStart() && snipper().imageRect() == Rect{kTo, kScreenHeight - kFrom, 0, 0};
    }));
    EXPECT_TRUE(snipper().isSniping());
    EXPECT_EQ(snipper().toolView().superview(), nullptr);
    snip(kFrom, kFrom, kTo, kTo);
    clickTool(SVSnip::kCopy);
    const QMimeData* data = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat("image/png");
    }));
    const QByteArray png = data->data("image/png");
    const QImage picture = decoded(png.toStdString());
    EXPECT_EQ(picture.size(), QSize(kTo - kFrom, kTo - kFrom));
    EXPECT_TRUE(holdsPatternAt(picture, kFrom, kFrom));
}

TEST_P(SnipQtTest, EachPressOverTheOverlayIsHeardOnceAndEscapeMidDragEndsSnipping) {
    int presses = 0;
    auto counter =
        QZEventMonitor::bothMonitorWithEvent(platform::eventMaskFor(platform::EventType::LeftMouseDown),
                                             [&](const platform::InputEvent&) { ++presses; });
    counter->start();
    startSnipping();
    EXPECT_TRUE(translatetest::escapeIsGrabbed());
    pressAndDrag(kFrom, kFrom, kTo, kTo);
    EXPECT_EQ(presses, 1);
    ASSERT_TRUE(typeChord(*loop, platform::mackey::Escape, 0));
    ASSERT_TRUE(pumpUntil([] { return !snipper().isSniping(); }));
    EXPECT_FALSE(snipper().isStart());
    test::releaseAt(kTo, kTo);
    // The overlay goes once the press that it took is over.
    QtWindow* overlay = windows->nativeWindow(*snipper().allFullWindow()[0]);
    EXPECT_TRUE(pumpUntil([&] { return !overlay || !overlay->isVisible(); }));
    EXPECT_FALSE(pumpUntil([&] { return presses > 1; }, 0.3)) << "a press heard twice";
    EXPECT_FALSE(translatetest::escapeIsGrabbed());
    QImage shot;
    EXPECT_TRUE(pumpUntil([&] {
        shot = grab();
        return bool(holdsPatternAt(shot.copy(kLeft, kTop, kSide, kSide), kLeft, kTop));
    })) << name(shot.pixelColor(120, 120));
}

INSTANTIATE_TEST_SUITE_P(Compositor, SnipQtTest, ::testing::Bool(), CompositorQtTest::caseName);

} // namespace
} // namespace ui::qt::testing
