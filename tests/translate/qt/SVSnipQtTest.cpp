// Screen snipping on the Qt backend under a private Xvfb, bare and composited, driven by real X input: the
// selection dragged with XTest over a window of four known colours, the desktop's event monitors (XInput2
// raw events beside our overlays' own presses), Escape through the X key grab, and the tool bar's buttons
// clicked, whose captures go to a local OCR server, the clipboard and the file dialog's file; the
// recognition also at two pixels a point.
#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZEventMonitor.h"
#include "XDesktopInput.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/input/MacKeySpace.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/PNGCodec.h"
#include "platform/ui/View.h"
#include "platform/ui/qt/SyntheticKeys.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"
#include "support/LocalHttpServer.h"
#include "support/XTestPointer.h"
#include "support/qt/CompositorQtTest.h"
#include "translate/SVSnip.h"
#include "translate/SVSnipToolView.h"
#include "translate/SVTranslateManager.h"
#include "translate/SVTranslateWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <filesystem>
#include <unistd.h>

namespace ui::qt::testing {
namespace {

// Geometry in points, Qt's logical pixels, from the screen's top-left; the screen has 640 x 480 pixels at
// one or two pixels a point. The window below the overlays: 190 x 190 at (20, 20), red, green, yellow and
// blue quarters clockwise from its top-left.
constexpr int kLeft = 20, kTop = 20, kSide = 190, kHalf = kSide / 2;
struct Quarter {
    Rect rect; // in the window's view, y up
    int r, g, b;
};
constexpr Quarter kQuarters[] = {
    {{0, kHalf, kHalf, kHalf}, 255, 0, 0},
    {{kHalf, kHalf, kHalf, kHalf}, 0, 255, 0},
    {{kHalf, 0, kHalf, kHalf}, 255, 255, 0},
    {{0, 0, kHalf, kHalf}, 0, 0, 255},
};
// The colour the pattern has at a point inside it.
const Quarter& quarterAt(double x, double y) {
    const bool right = x >= kLeft + kHalf, bottom = y >= kTop + kHalf;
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

// The back-end server, a base before the Qt fixture so that it outlives the test's context: the transport
// there closes its kept-alive connection first, and the server stops at once.
struct BackEnd {
    test::LocalHttpServer server;
};

class SnipQtTest : protected BackEnd, public CompositorQtTest {
protected:
    // The selection, (90, 90) to (190, 190): a 100-point square over the four quarters' meeting, with the
    // tool bar on the screen below it.
    static constexpr int kFrom = 90, kTo = 190;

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

    static double scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
    static int px(double points) { return int(std::lround(points * scale())); }
    static int screenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }
    // The screen's pixels over a square of points.
    static QImage grabSquare(int x, int y, int side) { return grab().copy(px(x), px(y), px(side), px(side)); }
    static QColor grabbedAt(QPoint at) { return grab().pixelColor(px(at.x()), px(at.y())); }
    // Every pixel of `picture`, laid at the point (x, y), is the pattern's colour there, exactly.
    static ::testing::AssertionResult holdsPatternAt(const QImage& picture, int x, int y) {
        for (int row = 0; row < picture.height(); ++row)
            for (int column = 0; column < picture.width(); ++column) {
                const QColor got = picture.pixelColor(column, row);
                const Quarter& want = quarterAt(x + column / scale(), y + row / scale());
                if (got.red() != want.r || got.green() != want.g || got.blue() != want.b)
                    return ::testing::AssertionFailure()
                           << "pixel (" << column << ", " << row << ") is " << got.name().toStdString();
            }
        return ::testing::AssertionSuccess();
    }
    // The user's pointer, at points.
    static void pressAt(int x, int y) { test::pressAt(px(x), px(y)); }
    static void releaseAt(int x, int y) { test::releaseAt(px(x), px(y)); }
    static void movePointer(int x, int y) { test::movePointer(px(x), px(y)); }
    static void clickAt(int x, int y) { test::clickAt(px(x), px(y)); }

    static SVSnip& snipper() { return SVSnip::sharedInstance(); }

    void showPattern() {
        pattern_ = std::make_shared<Window>(Rect{kLeft, double(screenHeight() - kTop - kSide), kSide, kSide},
                                            Window::Borderless);
        pattern_->setContentView(std::make_shared<Pattern>());
        pattern_->orderFront();
        ASSERT_TRUE(shown(*pattern_));
        ASSERT_TRUE(pumpUntil([] { return holdsPatternAt(grabSquare(kLeft, kTop, kSide), kLeft, kTop); }));
    }

    // Snipping over the pattern, its overlay painted (the pattern dimmed at 0.3 black).
    void startSnipping() {
        SVTranslateManager::sharedInstance().snipTranslate();
        ASSERT_TRUE(snipper().isSniping());
        ASSERT_EQ(snipper().allFullWindow().size(), 1u);
        ASSERT_TRUE(shown(*snipper().allFullWindow()[0]));
        QColor dimmed;
        ASSERT_TRUE(pumpUntil([&] {
            dimmed = grabbedAt({kFrom, kFrom});
            return near(dimmed, 178, 0, 0);
        })) << name(dimmed);
    }
    // The selection in the snipper's terms: points from the bottom-left of the screen.
    static Rect selectionOf(int x0, int y0, int x1, int y1) {
        return {double(std::min(x0, x1)), double(screenHeight() - std::max(y0, y1)),
                double(std::abs(x1 - x0)), double(std::abs(y1 - y0))};
    }
    // Presses at one root point and drags through the middle to the other, the button still held.
    void pressAndDrag(int x0, int y0, int x1, int y1) {
        pressAt(x0, y0);
        ASSERT_TRUE(pumpUntil([] { return snipper().isStart(); }));
        movePointer((x0 + x1) / 2, (y0 + y1) / 2);
        movePointer(x1, y1);
        ASSERT_TRUE(pumpUntil([&] { return snipper().imageRect() == selectionOf(x0, y0, x1, y1); }))
            << snipper().imageRect().x() << " " << snipper().imageRect().y() << " "
            << snipper().imageRect().width() << " " << snipper().imageRect().height();
    }
    // A whole selection, ending with the tool bar shown under it.
    void snip(int x0, int y0, int x1, int y1) {
        pressAndDrag(x0, y0, x1, y1);
        releaseAt(x1, y1);
        ASSERT_TRUE(pumpUntil([] { return snipper().toolView().superview() != nullptr; }));
    }
    // The centre of the tool bar's button `index`: the bar's top lies 10 points below the selection, its
    // right edge at the selection's.
    static QPoint buttonCentre(std::int64_t index) {
        return {kTo - 200 + 40 * int(index) + 20, kTo + 10 + 20};
    }
    void clickTool(std::int64_t index) {
        const QPoint at = buttonCentre(index);
        clickAt(at.x(), at.y());
        ASSERT_TRUE(pumpUntil([] { return !snipper().isSniping(); }));
    }
    static QImage decoded(const std::string& png) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(png.data()), qsizetype(png.size()), "PNG");
        return image;
    }

    // Snipped from the bottom-right to the top-left, as a user may: inside the selection the pattern as it
    // is, around it every quarter at 70 %, the bar white below; the recognise button sends exactly those
    // pixels, one or two a point, to the server.
    void recogniseTheSelection() {
        startSnipping();
        snip(kTo, kTo, kFrom, kFrom);
        const QPoint around[] = {{40, 40}, {200, 40}, {200, 200}, {40, 150}};
        const QPoint bar(kTo - 100, kTo + 12);
        QImage shot;
        const auto painted = [&]() -> ::testing::AssertionResult {
            shot = grab();
            if (auto inside = holdsPatternAt(grabSquare(kFrom, kFrom, kTo - kFrom), kFrom, kFrom); !inside)
                return inside;
            for (const QPoint at : around) {
                const Quarter& q = quarterAt(at.x(), at.y());
                if (!near(grabbedAt(at), q.r * 7 / 10, q.g * 7 / 10, q.b * 7 / 10))
                    return ::testing::AssertionFailure()
                           << at.x() << "," << at.y() << " " << name(grabbedAt(at));
            }
            if (!near(grabbedAt(bar), 255, 255, 255))
                return ::testing::AssertionFailure() << "bar " << name(grabbedAt(bar));
            return ::testing::AssertionSuccess();
        };
        EXPECT_TRUE(pumpUntil([&] { return bool(painted()); })) << painted();
        save(shot, scale() > 1 ? "snip-selection-scale2" : "snip-selection");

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
            expectSelection(decoded(part.content));
        }
        EXPECT_TRUE(sent) << "no picture in the upload";
    }
    // The picture of the selection at the screen's pixels.
    void expectSelection(const QImage& picture) const {
        EXPECT_EQ(picture.size(), QSize(px(kTo - kFrom), px(kTo - kFrom)));
        EXPECT_TRUE(holdsPatternAt(picture, kFrom, kFrom));
    }

    std::shared_ptr<Window> pattern_;
};

TEST_P(SnipQtTest, TheSelectionShowsThePatternUndimmedAndItsPixelsReachTheOCRServer) {
    recogniseTheSelection();
}

TEST_P(SnipQtTest, AClickKeepsSnippingArmedAndCopyPutsTheNextSelectionOnTheClipboardAsPNG) {
    startSnipping();
    clickAt(kTo, kFrom);
    ASSERT_TRUE(pumpUntil([] {
        return !snipper().isStart() &&
               snipper().imageRect() == Rect{kTo, double(screenHeight() - kFrom), 0, 0};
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
    expectSelection(decoded(data->data("image/png").toStdString()));
}

TEST_P(SnipQtTest, SaveOffersTheTimeNameOnItsOwnWhileTheMainWindowIsAwayAndWritesTheSelectedPixels) {
    // The main window shows over the red quarter but is not the key window, so snipping puts it away: the
    // dimmed screen shows the red beneath it, never the window.
    auto main = std::make_shared<Window>(Rect{30, double(screenHeight() - 30 - 50), 70, 50}, Window::Titled);
    AppDelegate::sharedInstance().setWindow(main);
    main->orderFront();
    ASSERT_TRUE(shown(*main));
    ASSERT_TRUE(pumpUntil([&] { return !near(grabbedAt({60, 55}), 255, 0, 0); }));
    startSnipping();
    EXPECT_FALSE(main->isVisible());
    QColor beneath;
    EXPECT_TRUE(pumpUntil([&] {
        beneath = grabbedAt({60, 55});
        return near(beneath, 178, 0, 0);
    })) << name(beneath);
    snip(kFrom, kFrom, kTo, kTo);
    const std::string before = NSStringQZ::getTimeStr();
    clickTool(SVSnip::kSave);
    const std::string after = NSStringQZ::getTimeStr();
    QFileDialog* panel = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                panel = dialog;
        return panel != nullptr;
    }));
    EXPECT_EQ(panel->parentWidget(), nullptr);
    ASSERT_EQ(panel->selectedFiles().size(), 1);
    const std::string proposed = QFileInfo(panel->selectedFiles().front()).fileName().toStdString();
    EXPECT_TRUE(proposed == before + ".png" || proposed == after + ".png") << proposed;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sorvane-snip-qt-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "snip.png";
    // Typed into the name field, as a user would: the dialog leaves a focused field alone when told to
    // select a file.
    auto* field = panel->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(field);
    field->setText(QString::fromStdString(path.string()));
    static_cast<QDialog*>(panel)->accept();
    ASSERT_TRUE(pumpUntil([&] { return std::filesystem::exists(path); }));
    expectSelection(QImage(QString::fromStdString(path.string())));
    std::filesystem::remove_all(folder);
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
    releaseAt(kTo, kTo);
    // The overlay goes once the press that it took is over.
    QtWindow* overlay = windows->nativeWindow(*snipper().allFullWindow()[0]);
    EXPECT_TRUE(pumpUntil([&] { return !overlay || !overlay->isVisible(); }));
    EXPECT_FALSE(pumpUntil([&] { return presses > 1; }, 0.3)) << "a press heard twice";
    EXPECT_FALSE(translatetest::escapeIsGrabbed());
    QImage shot;
    EXPECT_TRUE(pumpUntil([&] {
        shot = grabSquare(kLeft, kTop, kSide);
        return bool(holdsPatternAt(shot, kLeft, kTop));
    })) << holdsPatternAt(shot, kLeft, kTop);
}

// The same on a screen of two pixels a point: Qt's scale factor 2 over the server's 640 x 480 pixels.
class SnipQtScaledTest : public SnipQtTest {
public:
    static void SetUpTestSuite() {
        ::setenv("QT_SCALE_FACTOR", "2", 1);
        SnipQtTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        SnipQtTest::TearDownTestSuite();
        ::unsetenv("QT_SCALE_FACTOR");
    }
};

TEST_P(SnipQtScaledTest, TheSelectionShowsThePatternUndimmedAndItsPixelsReachTheOCRServer) {
    ASSERT_EQ(scale(), 2);
    recogniseTheSelection();
}

INSTANTIATE_TEST_SUITE_P(Compositor, SnipQtTest, ::testing::Bool(), CompositorQtTest::caseName);
INSTANTIATE_TEST_SUITE_P(Compositor, SnipQtScaledTest, ::testing::Bool(), CompositorQtTest::caseName);

} // namespace
} // namespace ui::qt::testing
