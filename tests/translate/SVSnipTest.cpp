// Screen snipping on two headless screens: the selection in any drag direction, its cut-out, the tool bar
// and the captured pixels; which screen gets them; Escape and the second start; the tool bar's actions
// through the local back-end server, the save panel and the pasteboard.
#include "translate/SVSnip.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/HNLLocalizedString.h"
#include "core/SVUserInfoData.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/ui/PNGCodec.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/SVShowTipContentView.h"
#include "shell/SVShowTipWindow.h"
#include "translate/SVSnipToolView.h"
#include "translate/SnipTestBed.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::EventType;
using translatetest::SnipBed;

// Every pixel of the capture is the desktop's at the same place on the screen.
void expectDesktopPixels(const ui::Bitmap& capture, ui::Rect global, double scale) {
    // The capture is measured in pixels: 50 points at scale 2 must give 100.
    ASSERT_EQ(capture.width(), int(global.width() * scale));
    ASSERT_EQ(capture.height(), int(global.height() * scale));
    for (int y = 0; y < capture.height(); ++y)
        for (int x = 0; x < capture.width(); ++x) {
            // Samples the middle of each pixel, hence the 0.5. Bitmap rows run downwards while
            // screen y runs upwards, so y is taken off the top edge. For the region (450, 30, 50,
            // 50) at scale 2, pixel (0, 0) is the desktop at (450.25, 79.75).
            const auto want =
                SnipBed::desktopAt(global.minX() + (x + 0.5) / scale, global.maxY() - (y + 0.5) / scale);
            // A fatal check, so a wrong capture reports its first bad pixel and not thousands of
            // them.
            ASSERT_EQ(capture.pixel(x, y), want) << x << "," << y;
        }
}

struct Direction {
    const char* name;
    ui::Point from;
    ui::Point to;
};

TEST(SVSnip, EveryDragDirectionGivesTheSameSelectionCutOutBarAndPixels) {
    // The lower left corner and the size that the four drags share: x from 100 to 220 and y from
    // 60 to 140.
    const ui::Rect selection{100, 60, 120, 80};
    const Direction directions[] = {
        {"up right", {100, 60}, {220, 140}},
        {"down left", {220, 140}, {100, 60}},
        {"down right", {100, 140}, {220, 60}},
        {"up left", {220, 60}, {100, 140}},
    };
    for (const Direction& d : directions) {
        SCOPED_TRACE(d.name);
        SnipBed bed;
        bed.snipper.startSnip();
        bed.snip(d.from, d.to);
        EXPECT_EQ(bed.snipper.imageRect(), selection);
        ui::Window& overlay = *bed.snipper.allFullWindow().at(0);
        ui::View& content = *overlay.contentView();
        ASSERT_TRUE(content.layer().mask());
        // Under the even-odd rule a point inside both rectangles is not filled, so adding the
        // selection to the full screen cuts a hole in the dimming.
        const ui::Path cut = ui::Path::rect({0, 0, 400, 300}).addRect(selection);
        EXPECT_EQ(content.layer().mask()->path(), cut);
        EXPECT_EQ(content.layer().mask()->fillRule(), ui::FillRule::EvenOdd);
        // The window takes the same shape, so the hole is in the window itself and not just in
        // what it paints.
        EXPECT_EQ(overlay.shape(), cut);
        SVSnipToolView& bar = bed.snipper.toolView();
        EXPECT_EQ(bar.superview(), &content);
        ASSERT_EQ(bar.subviews().size(), 5u);
        // The pictures are numbered from 1, so the five buttons use snip1_gray to snip5_gray from
        // the first to the last.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(bed.ui.imageName(*bar.subviews()[i]), "snip" + std::to_string(i + 1) + "_gray");
        // The bar ends at the right edge of the selection, 220 - 200 = 20, and sits 10 points
        // below it, 60 - 10 - 40 = 10.
        EXPECT_EQ(bar.frame(), (ui::Rect{20, 10, 200, 40}));
        const std::optional<ui::Image> capture = bed.snipper.captureSelection();
        ASSERT_TRUE(capture && capture->bitmap());
        expectDesktopPixels(*capture->bitmap(), selection, 1);
    }
}

TEST(SVSnip, OverlaysCoverEveryScreenDimmedAndOnlyTheStartingOneIsCut) {
    SnipBed bed;
    bed.snipper.startSnip();
    const auto& overlays = bed.snipper.allFullWindow();
    ASSERT_EQ(overlays.size(), 2u);
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        EXPECT_EQ(overlays[i]->frame(), i == 0 ? SnipBed::kFirst : SnipBed::kSecond);
        EXPECT_EQ(overlays[i]->level(), 125);
        EXPECT_TRUE(overlays[i]->isVisible());
        EXPECT_EQ(overlays[i]->contentView()->layer().backgroundColor(), (ui::Color{0, 0, 0, 0.3}));
    }
    // Pressed on the second screen, dragged there, then onto the first: the selection stays.
    bed.send(EventType::LeftMouseDown, {450, 80});
    bed.send(EventType::LeftMouseDragged, {500, 30});
    // This point lies on the first screen. The drag belongs to the screen where it was pressed, so
    // it must neither stretch the selection nor move it over.
    bed.send(EventType::LeftMouseDragged, {300, 10});
    bed.send(EventType::LeftMouseUp, {300, 10});
    EXPECT_EQ(bed.snipper.currentScreenIndex(), 1);
    EXPECT_EQ(bed.snipper.currentFullWindow(), overlays[1].get());
    // Counted from the corner of its own screen, whose left edge is at 400: the press at 450
    // becomes 50, and the lower of the two y values, 30, becomes the bottom.
    EXPECT_EQ(bed.snipper.imageRect(), (ui::Rect{50, 30, 50, 50}));
    EXPECT_FALSE(overlays[0]->contentView()->layer().mask());
    EXPECT_EQ(bed.snipper.toolView().superview(), overlays[1]->contentView().get());
    // 50 x 50 points on the scale-2 screen: 100 x 100 pixels of the second screen.
    const std::optional<ui::Image> capture = bed.snipper.captureSelection();
    ASSERT_TRUE(capture && capture->bitmap());
    // Here the region is in desktop coordinates, so x is 450 again and not 50.
    expectDesktopPixels(*capture->bitmap(), {450, 30, 50, 50}, 2);
}

TEST(SVSnip, AHalfPointSelectionOnAScaleTwoScreenIsCutOutToWholePixels) {
    SnipBed bed;
    bed.snipper.startSnip();
    bed.snip({410.25, 20}, {510.25, 70});
    EXPECT_EQ(bed.snipper.imageRect(), (ui::Rect{10.25, 20, 100, 50}));
    const std::optional<ui::Image> capture = bed.snipper.captureSelection();
    ASSERT_TRUE(capture && capture->bitmap());
    // At scale 2 the selection runs from 20.5 to 220.5 pixels across. Both edges are widened to
    // whole pixels, 20 and 221, which makes 201. Its height runs from 40 to 140 and needs no
    // widening.
    EXPECT_EQ(capture->bitmap()->width(), 201);
    EXPECT_EQ(capture->bitmap()->height(), 100);
    // The image size is counted in pixels, so it is not halved for the scale-2 screen.
    EXPECT_EQ(capture->size(), (ui::Size{201, 100}));
}

TEST(SVSnip, ASecondStartWhileSnippingChangesNothing) {
    SnipBed bed;
    bed.snipper.startSnip();
    // A copy of the shared pointers: comparing it later shows that the windows are the same
    // objects, not equal new ones.
    const std::vector<std::shared_ptr<ui::Window>> first = bed.snipper.allFullWindow();
    bed.send(EventType::LeftMouseDown, {10, 10});
    // Called in the middle of a press, when a real restart would be the most harmful.
    bed.snipper.startSnip();
    EXPECT_EQ(bed.snipper.allFullWindow(), first);
    EXPECT_TRUE(bed.snipper.isStart());
    // Snipping keeps three monitors of each kind; a start that ran twice would raise the counts.
    EXPECT_EQ(bed.monitors.globalCount(), 3u);
    EXPECT_EQ(bed.monitors.localCount(), 3u);
}

TEST(SVSnip, EscapeDuringTheDragEndsSnippingAndGivesTheKeyBack) {
    SnipBed bed;
    bed.snipper.startSnip();
    EXPECT_TRUE(SVUserInfoData::sharedInstance().isScreenshotsTranslate());
    bed.send(EventType::LeftMouseDown, {10, 10});
    bed.send(EventType::LeftMouseDragged, {50, 50});
    // Escape is a hot key while snipping runs, so it works during a drag as well. A true result
    // means that a binding took the key.
    ASSERT_TRUE(bed.hotKeys.press(platform::mackey::Escape, 0));
    EXPECT_FALSE(bed.snipper.isSniping());
    for (const auto& overlay : bed.snipper.allFullWindow())
        EXPECT_FALSE(overlay->isVisible());
    // The binding has to go with the snipping, or Escape would stay taken from other programs. The
    // next line checks the same from the keyboard's side.
    EXPECT_FALSE(platform::ShortcutBinder::sharedBinder().isBound("EscShortcutKey"));
    EXPECT_FALSE(bed.hotKeys.press(platform::mackey::Escape, 0));
    // Monitors left behind would go on reacting to the mouse and add up with the next start.
    EXPECT_EQ(bed.monitors.globalCount(), 0u);
    // Snipping can start again.
    bed.snipper.startSnip();
    EXPECT_TRUE(bed.snipper.isSniping());
}

TEST(SVSnip, AClickWithoutADragShowsNoBarAndKeepsSnippingArmed) {
    SnipBed bed;
    bed.snipper.startSnip();
    bed.snip({40, 40}, {40, 40});
    // The selection is set to the place of the click but has no area, so there is nothing to
    // capture and no bar to show.
    EXPECT_EQ(bed.snipper.imageRect(), (ui::Rect{40, 40, 0, 0}));
    EXPECT_EQ(bed.snipper.toolView().superview(), nullptr);
    EXPECT_TRUE(bed.snipper.isSniping());
    EXPECT_FALSE(bed.snipper.captureSelection());
    // The next drag selects as usual.
    bed.snip({40, 40}, {60, 70});
    EXPECT_EQ(bed.snipper.imageRect(), (ui::Rect{40, 40, 20, 30}));
    EXPECT_NE(bed.snipper.toolView().superview(), nullptr);
}

TEST(SVSnip, TheMainWindowStaysWhenKeyAndIsOrderedOutOtherwise) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "not key");
        SnipBed bed;
        auto main = std::make_shared<ui::Window>(ui::Rect{50, 50, 300, 200}, ui::Window::Titled);
        bed.ui.activate();
        AppDelegate::sharedInstance().setWindow(main);
        if (key)
            main->makeKeyAndOrderFront();
        else
            main->orderFront();
        // Checks the setup itself. If the window were key in both rounds, the result below would
        // say nothing about the other case.
        ASSERT_EQ(main->isKeyWindow(), key);
        bed.snipper.startSnip();
        EXPECT_EQ(main->isVisible(), key);
    }
}

// Snipped and waiting at its tool bar, by default over (100, 60, 20, 10) of the first screen.
struct ToolBed : SnipBed {
    explicit ToolBed(ui::Point from = {100, 60}, ui::Point to = {120, 70}) {
        snipper.startSnip();
        snip(from, to);
    }
    // Pictures are compared after decoding, so two PNG files with the same pixels count as equal
    // even if their bytes differ.
    static std::optional<ui::Bitmap> decodedOf(const std::vector<std::uint8_t>& png) {
        return ui::PNGCodec::decode(png, "test");
    }
    // Has to be taken before a tool is chosen, since choosing one ends the snipping. Empty when
    // the capture fails or carries no bitmap.
    std::optional<ui::Bitmap> capturedPixels() const {
        const std::optional<ui::Image> capture = snipper.captureSelection();
        if (!capture || !capture->bitmap()) return std::nullopt;
        return *capture->bitmap();
    }
};

TEST(SVSnipTools, RecognitionSendsTheSelectionToTheServer) {
    for (const bool onlyRecognise : {true, false}) {
        SCOPED_TRACE(onlyRecognise ? "recognise" : "recognise and translate");
        ToolBed bed;
        const std::optional<ui::Bitmap> pixels = bed.capturedPixels();
        ASSERT_TRUE(pixels);
        // Both tools take the same path to the server; what differs is the flag checked below and
        // whether a translation follows.
        bed.snipper.toolSelectedWithIndex(onlyRecognise ? SVSnip::kRecognise : SVSnip::kTranslate);
        EXPECT_FALSE(bed.snipper.isSniping());
        EXPECT_EQ(bed.tool.isScreenshotsOCR(), onlyRecognise);
        // The reply comes through the loop, so the upload is examined only after the recognised
        // text has reached the window.
        ASSERT_TRUE(bed.await([&] { return bed.window().fanText() == "字"; }));
        const auto uploads = bed.requestsTo("/api/ocr");
        ASSERT_EQ(uploads.size(), 1u);
        for (const auto& part : uploads[0].parts) {
            // The form has room for other fields, and only the one named "file" holds the picture.
            if (part.name != "file") continue;
            EXPECT_EQ(bed.decodedOf({part.content.begin(), part.content.end()}), pixels);
        }
        // The recognised text is itself what gets translated, so this can only follow the
        // recognition.
        if (!onlyRecognise) {
            EXPECT_TRUE(bed.awaitTranslation("字"));
        }
    }
}

TEST(SVSnipTools, SaveProposesTheTimeAndWritesOnlyOnOK) {
    // The process id keeps parallel runs apart, and removing the folder clears what an earlier run
    // with the same id left. The test does not create it again, so on OK the folder comes into
    // being with the file.
    const auto folder = std::filesystem::temp_directory_path() / ("sorvane-snip-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        ToolBed bed;
        const std::optional<ui::Bitmap> pixels = bed.capturedPixels();
        ASSERT_TRUE(pixels);
        bed.snipper.toolSelectedWithIndex(SVSnip::kSave);
        EXPECT_FALSE(bed.snipper.isSniping());
        const auto* panel = bed.ui.dialogs().panel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->name, NSStringQZ::getTimeStr() + ".png");
        // The panel hangs on no window, as snipping has already ended when it opens.
        EXPECT_EQ(panel->parent, nullptr);
        const auto path = folder / "snip.png";
        // An empty list stands for Cancel, after which no file may exist.
        ASSERT_TRUE(
            bed.ui.answerPanel(ok ? std::vector<std::string>{path.string()} : std::vector<std::string>{}));
        ASSERT_EQ(std::filesystem::exists(path), ok);
        if (!ok) continue;
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(bed.decodedOf({std::istreambuf_iterator<char>(in), {}}), pixels);
    }
    std::filesystem::remove_all(folder);
}

TEST(SVSnipTools, CopyPutsThePictureOnThePasteboardAndSaysSo) {
    ToolBed bed;
    const std::optional<ui::Bitmap> pixels = bed.capturedPixels();
    ASSERT_TRUE(pixels);
    // Gives the copy something to clear: the text must be gone afterwards, not lie beside the
    // picture.
    bed.pasteboard().copyFromElsewhere("old text");
    bed.snipper.toolSelectedWithIndex(SVSnip::kCopy);
    EXPECT_FALSE(bed.snipper.isSniping());
    // Asserted because the picture is dereferenced below.
    ASSERT_TRUE(bed.pasteboard().pngImage());
    EXPECT_FALSE(bed.pasteboard().firstString());
    EXPECT_EQ(bed.decodedOf(*bed.pasteboard().pngImage()), pixels);
    const SVShowTipContentView& tip = bed.tool.tipWindow().tipContentView();
    EXPECT_TRUE(bed.tool.tipWindow().isVisible());
    // Looked up by the same key as in the window, so the check holds in whatever language is set.
    EXPECT_EQ(tip.tipTextField().stringValue(), HNLLocalizedString::hnlAppLocalizedString("复制成功"));
    EXPECT_EQ(tip.statusImageView().image()->name(), "success_icon");
}

TEST(SVSnipTools, AFailedCaptureEndsCopyAndSaveWithATipAndRecognitionSilently) {
    for (const std::int64_t index : {SVSnip::kRecognise, SVSnip::kSave, SVSnip::kCopy}) {
        SCOPED_TRACE(index);
        // Snipped on the second screen, which goes away before the action.
        ToolBed bed({450, 80}, {500, 30});
        // Only the first screen is left, so the selection made on the second has no pixels to come
        // from and the capture fails.
        bed.ui.server().setScreens({ui::Screen(SnipBed::kFirst, SnipBed::kFirst, 1)});
        bed.snipper.toolSelectedWithIndex(index);
        EXPECT_FALSE(bed.snipper.isSniping());
        EXPECT_EQ(bed.ui.dialogs().panel(), nullptr);
        EXPECT_FALSE(bed.pasteboard().pngImage());
        // Recognition ends without a word, while saving and copying owe the user an answer.
        const bool tip = index != SVSnip::kRecognise;
        EXPECT_EQ(bed.tool.tipWindow().isVisible(), tip);
        if (tip) {
            const SVShowTipContentView& content = bed.tool.tipWindow().tipContentView();
            EXPECT_EQ(content.tipTextField().stringValue(),
                      HNLLocalizedString::hnlAppLocalizedString("截图失败"));
            EXPECT_EQ(content.statusImageView().image()->name(), "error_icon");
        }
        // Time passes before the check, so an upload started late would still be noticed.
        bed.ui.advance(1);
        EXPECT_TRUE(bed.requestsTo("/api/ocr").empty());
    }
}

TEST(SVSnipTools, CloseEndsSnippingAndOtherIndexesDoNothing) {
    ToolBed bed;
    // An index that belongs to no tool must not end the snipping, so the selection stays as it is.
    bed.snipper.toolSelectedWithIndex(7);
    EXPECT_TRUE(bed.snipper.isSniping());
    bed.snipper.toolSelectedWithIndex(SVSnip::kClose);
    EXPECT_FALSE(bed.snipper.isSniping());
    // Closing also takes the bar off its overlay, so it is free to be put on whichever screen is
    // snipped next.
    EXPECT_EQ(bed.snipper.toolView().superview(), nullptr);
}

} // namespace
