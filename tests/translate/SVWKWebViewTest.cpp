/*
 * Drops files and web addresses on the web view and checks what it offers and what it hands to its
 * reader. A recording delegate stands in for the reader: it answers the view's question with a
 * preset operation and keeps the lists it receives. Most tests go through the headless driver,
 * which plays a whole drag; one calls the view's drop methods directly to get past the offer. The
 * last test opens the bare web window and checks its layout and its loading.
 */
#include "translate/SVWKWebView.h"

#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"
#include "translate/SVNewWebWindowController.h"

#include <gtest/gtest.h>

namespace {

using namespace ui::DragOperations;

// Keeps one entry per call and not one flat list, so a test can tell a single call with two files
// from two calls with one.
class Reader : public VTReadFileViewDelegate {
public:
    ui::DragOperation quaryDragOperation(const std::vector<std::string>& files) override {
        asked.push_back(files);
        return answer;
    }
    void receivedFileUrlList(const std::vector<std::string>& files) override { received.push_back(files); }
    // Copy unless a test sets something else before the drop.
    ui::DragOperation answer = Copy;
    std::vector<std::vector<std::string>> asked;
    std::vector<std::vector<std::string>> received;
};

class SVWKWebViewTest : public ::testing::Test {
protected:
    SVWKWebViewTest() {
        // The view has to be in a window at the front for a simulated drop to find it. The window
        // spans x 100 to 400 and y 100 to 300, so the drops at {250, 200} land in its middle.
        window->contentView()->addSubview(view);
        window->orderFront();
    }
    platform::TestContext context;
    ui::headless::UiDriver ui;
    std::shared_ptr<ui::Window> window =
        std::make_shared<ui::Window>(ui::Rect{100, 100, 300, 200}, ui::Window::Titled);
    std::shared_ptr<SVWKWebView> view = std::make_shared<SVWKWebView>(ui::Rect{0, 0, 300, 200});
};

TEST_F(SVWKWebViewTest, DragsByWhatTheSourceAllowsAndWhetherAReaderIsSet) {
    const std::string file = "file:///home/me/a%20b.txt";
    const std::string web = "https://x.example/a.txt";
    struct Case {
        std::string name;
        std::vector<std::string> urls;
        ui::DragOperation sourceMask;
        bool reader;
        ui::DragOperation readerAnswer;
        ui::DragOperation offered;
        std::vector<std::string> received;
    };
    // If the source allows linking, the reader decides, and without one nothing is offered. If it
    // allows copying but not linking, Copy is offered without regard to the reader's answer, as
    // the row answering Link shows. Addresses that are not files are filtered out first, so a drag
    // of nothing else is refused.
    const std::vector<Case> cases = {
        {"linking asks the reader", {file}, Link | Copy, true, Copy, Copy, {file}},
        {"the reader may refuse", {file}, Link | Copy, true, None, None, {}},
        {"linking without a reader is no offer", {file}, Link | Copy, false, Copy, None, {}},
        {"copying without a reader is offered and hands nothing on", {file}, Copy, false, Copy, Copy, {}},
        {"copying with a reader hands the files on", {file}, Copy, true, Link, Copy, {file}},
        {"only moving is no offer", {file}, Move, true, Copy, None, {}},
        {"web addresses are no files", {web}, Copy | Link, true, Copy, None, {}},
        {"only the files of a mixed drag go on", {web, file}, Copy, true, Copy, Copy, {file}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = std::make_shared<Reader>();
        reader->answer = c.readerAnswer;
        // The view is shared by all rows, so the delegate is set anew each time, to null where the
        // row has no reader. The unused reader must then stay empty.
        view->setReadDelegate(c.reader ? reader : nullptr);
        const auto drop = ui.dropURLs(c.urls, {250, 200}, c.sourceMask);
        EXPECT_EQ(drop.offered, c.offered);
        EXPECT_EQ(drop.accepted, c.offered != None);
        // Either no call at all or exactly one with the whole list; an empty list must not be
        // handed on.
        const std::vector<std::vector<std::string>> received =
            c.received.empty() ? std::vector<std::vector<std::string>>{}
                               : std::vector<std::vector<std::string>>{c.received};
        EXPECT_EQ(reader->received, received);
    }
}

TEST_F(SVWKWebViewTest, ADropOfNonFileItemsIsAcceptedAndHandsNothingOn) {
    auto reader = std::make_shared<Reader>();
    view->setReadDelegate(reader);
    // The drag claims to carry file addresses but holds a web one. The methods are called directly
    // because a simulated drag would already be refused at the offer.
    const ui::DraggingInfo info{{"text/plain", ui::kFileURLDragType}, {"https://x.example/"}, Copy, {}};
    EXPECT_TRUE(view->prepareForDragOperation(info));
    EXPECT_TRUE(view->performDragOperation(info));
    EXPECT_TRUE(reader->received.empty());
}

TEST_F(SVWKWebViewTest, TheReaderIsHeldWeakly) {
    auto reader = std::make_shared<Reader>();
    view->setReadDelegate(reader);
    // Drops the last owner. The view must then behave as if no reader had been set, so a link is
    // no longer offered.
    reader.reset();
    EXPECT_EQ(view->readDelegate(), nullptr);
    EXPECT_EQ(ui.dropURLs({"file:///a"}, {250, 200}, Link).offered, None);
}

TEST_F(SVWKWebViewTest, TheBareWebWindowHoldsOneWebViewFillingIt) {
    SVNewWebWindowController controller;
    const auto& webView = controller.webView();
    ASSERT_TRUE(webView);
    controller.showWindow();
    // The layout has to run before the frames are compared.
    ui.settle();
    EXPECT_EQ(webView->frame(), controller.window()->contentView()->bounds());
    webView->load("https://x.example/");
    // Exactly one load shows that opening the window had not loaded a page of its own.
    EXPECT_EQ(ui::headless::UiDriver::engine(*webView).loads().size(), 1u);
}

} // namespace
