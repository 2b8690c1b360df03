/*
 * Drives a real web view against pages from a local HTTP server and checks what passes between
 * page and program: script values and messages, new windows, downloads, file inputs, dropped files
 * and the chat window's page. SetUp puts the pages on the server, makes one controller object the
 * view's delegate for navigation, UI and messages, and waits for the first load, so a test begins
 * with a finished page. What the engine does arrives through callbacks while pumpUntil runs the
 * loop. The callbacks leave their results in the controller's lists, and the tests wait on those
 * lists with a limit in seconds.
 */
#include "WebEngineFixture.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/ui/DialogServer.h"
#include "platform/ui/OpenPanel.h"
#include "shell/AppDelegate.h"
#include "support/LogCapture.h"
#include "support/qt/TestOutput.h"
#include "translate/SVAIWebWindowController.h"
#include "translate/SVAIWindowTool.h"
#include "translate/SVWKWebView.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>

namespace ui::qt::testing {
namespace {

// Differs from the engine's own agent string, so finding it in a request header proves that the
// configuration was applied.
constexpr const char* kAgent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, "
                               "like Gecko) Version/14.1 Safari/605.1.15";

// The page of these tests: the chat function posts what it got back through "fileSelected", a link to a
// zip file, and a file input over the top left corner that reports the names it got.
constexpr const char* kPage = R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="margin:0">
<input id="files" type="file" multiple style="position:absolute;left:0;top:0;width:200px;height:60px">
<a id="zip" href="/files/report.zip" style="position:absolute;left:0;top:100px">report</a>
<p id="said" style="position:absolute;left:0;top:140px;font-size:20px"></p>
<script>
function handlInputValue(text, kind) {
  document.getElementById("said").textContent = text;
  window.webkit.messageHandlers.fileSelected.postMessage({data: text, kind: kind});
  return text;
}
document.getElementById("files").addEventListener("change", function (e) {
  var names = [];
  for (var i = 0; i < e.target.files.length; ++i) names.push(e.target.files[i].name);
  window.webkit.messageHandlers.fileSelected.postMessage({data: names});
});
</script></body></html>)HTML";

// Answers every open panel with the files it was given, as the user would pick them.
class ChoosingDialogs : public DialogServer {
public:
    // Answers inside the call itself, so a test never has to wait for a dialog to be closed.
    void runAlert(const Alert&, Window*, std::function<void(int)> done) override { done(0); }
    void runOpenPanel(const OpenPanel& panel, Window*,
                      std::function<void(std::vector<std::string>)> done) override {
        // Keeps what the page's "multiple" attribute became on its way through the controller and
        // the panel.
        multiple = panel.allowsMultipleSelection();
        done(files);
    }
    void runSavePanel(const SavePanel&, Window*, std::function<void(std::string)> done) override { done({}); }
    void showColorPanel(ColorPanel&) override {}
    void closeColorPanel(ColorPanel&) override {}
    std::vector<std::string> files;
    bool multiple = false;
};

// The controller side of the tests: links become downloads into a folder, new windows and messages are
// recorded, file inputs go through the open-panel port.
class PageController : public WebView::NavigationDelegate,
                       public WebView::UIDelegate,
                       public WebView::ScriptMessageHandler,
                       public WebDownload::Delegate {
public:
    void decidePolicyForNavigationAction(WebView&, const NavigationAction& action,
                                         std::function<void(NavigationActionPolicy)> decide) override {
        // A clicked link becomes a download whatever it points to. Other navigations must be
        // allowed, or the page loaded in SetUp would never finish.
        decide(action.type == NavigationType::LinkActivated ? NavigationActionPolicy::Download
                                                            : NavigationActionPolicy::Allow);
    }
    void navigationActionDidBecomeDownload(WebView&, const NavigationAction&,
                                           WebDownload& download) override {
        // From here on the download asks this object for its destination and tells it about the
        // end.
        download.setDelegate(this);
    }
    // A count and not a flag, so a test can also show that no second navigation finished.
    void didFinishNavigation(WebView&, const std::string&) override { ++finished; }
    void createWebView(WebView&, const NavigationAction& action) override {
        // Only the address is kept; no view is made for it.
        newWindows.push_back(action.url);
    }
    void runOpenPanel(WebView& view, const OpenPanelParameters& parameters,
                      std::function<void(std::vector<std::string>)> completion) override {
        auto panel = OpenPanel::openPanel();
        panel->setAllowsMultipleSelection(parameters.allowsMultipleSelection);
        // The callback takes its own copy of the panel handle, because it reads the chosen paths
        // when this method may already have returned. An answer other than OK gives the page an
        // empty list.
        panel->beginSheetModalForWindow(view.window(), [panel, completion](SavePanel::Response response) {
            completion(response == SavePanel::Response::OK ? panel->paths() : std::vector<std::string>{});
        });
    }
    void didReceiveScriptMessage(WebView&, const ScriptMessage& message) override {
        messages.push_back(message);
    }
    void decideDestination(WebDownload& download, const std::string& name,
                           std::function<void(std::string)> completion) override {
        downloads.push_back({download.mimeType(), name});
        // Folder and name are simply joined, so folder has to be set before a download starts;
        // SetUp does that ahead of the first load.
        completion(folder + "/" + name);
    }
    // Filled only at the end of a download, so an entry here means that the file can be read.
    void downloadDidFinish(WebDownload& download) override { saved.push_back(download.destination()); }

    struct Download {
        std::string mimeType;
        std::string name;
    };
    int finished = 0;
    std::vector<std::string> newWindows;
    std::vector<ScriptMessage> messages;
    std::vector<Download> downloads;
    std::vector<std::string> saved;
    std::string folder;
};

class QtWebEngineTest : public WebEngineTest {
protected:
    void SetUp() override {
        WebEngineTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp. Without this
        // check the lines below would go on and use a server that may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        server().on("GET", "/page", {200, "text/html; charset=utf-8", kPage});
        server().on("GET", "/files/report.zip", {200, "application/zip", "PK\x03\x04 zipped"});
        // The context owns the dialogs; the pointer kept here only lets a test set the files and
        // read what was asked.
        dialogs = &context.setService<DialogServer>(std::make_unique<ChoosingDialogs>());
        controller.folder = context.paths().temporary();
        WebViewConfiguration configuration;
        configuration.userAgent = kAgent;
        // The one name the page may post under. The test with the name "other" relies on nothing
        // else being listed.
        configuration.scriptMessageNames = {"fileSelected"};
        // The tests call window.open from a script with no click behind it, which a browser engine
        // otherwise tends to block.
        configuration.javaScriptCanOpenWindowsAutomatically = true;
        // The file-drop view, so one suite (one application, which the engine wants once) holds every test.
        view = std::make_shared<SVWKWebView>(Rect{}, configuration);
        view->setNavigationDelegate(&controller);
        view->setUIDelegate(&controller);
        view->setScriptMessageHandler(&controller);
        show(view);
        // Loading comes after the delegates are set, since the wait below depends on
        // didFinishNavigation reaching the controller.
        view->load(server().baseUrl() + "/page");
        ASSERT_TRUE(pumpUntil([&] { return controller.finished > 0; }, 20)) << "the page did not load";
    }
    void TearDown() override {
        // The controller is a member of this fixture, while the base's window was given the view
        // too and may keep it longer. Navigation callbacks are therefore cut off while the
        // controller still exists. The view is null when SetUp stopped early.
        if (view) view->setNavigationDelegate(nullptr);
    }

    ChoosingDialogs* dialogs = nullptr;
    PageController controller;
    std::shared_ptr<SVWKWebView> view;
};

// The question escaped as the AI window escapes it.
std::string quoted(const std::string& text) {
    return SVAIWebWindowController::escapedForScript(text);
}

TEST_F(QtWebEngineTest, APageFunctionPostsItsTextBackUnchangedUnderTheConfiguredName) {
    // Holds a backslash followed by the letter n and right after it a real line break, so escaping
    // that confused the two would change the text. It must survive both as the script's value and
    // as the body of the message.
    const std::string question = "He said \"it's\" C:\\path\\n\nsecond line 中文问题";
    const auto result = evaluate(*view, "handlInputValue('" + quoted(question) + "',2)");
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, question);
    // The message travels apart from the script's value and may still be on its way when evaluate
    // returns.
    ASSERT_TRUE(pumpUntil([&] { return !controller.messages.empty(); }, 10));
    EXPECT_EQ(controller.messages[0].name, "fileSelected");
    EXPECT_EQ(controller.messages[0].body["data"], question);
    EXPECT_EQ(controller.messages[0].body["kind"], 2);
    // The server saw the configured agent.
    const auto requests = server().requests();
    // The server is shared by the whole suite, so its list also holds the /page requests of
    // earlier tests. Searching from the end finds the one of this test.
    const auto page =
        std::find_if(requests.rbegin(), requests.rend(), [](auto& r) { return r.path == "/page"; });
    ASSERT_NE(page, requests.rend());
    EXPECT_EQ(page->header("User-Agent"), kAgent);

    // A look at the page with the question on it.
    QtWindow* native = windows->nativeWindow(*window);
    // A condition that is never true makes pumpUntil run the loop for the whole time, here half a
    // second in which the page can paint.
    pumpUntil([] { return false; }, 0.5);
    // Grabs the screen at the window's place instead of rendering the widget, so the picture shows
    // what really reached the display.
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
                            .toImage();
    EXPECT_TRUE(saveToTestOutput(shot, "web-view-round-trip.png"));
}

TEST_F(QtWebEngineTest, UnconfiguredNamesHaveNoHandlerAndTheBridgeDropsThem) {
    // Has to exist before the page speaks, or the bridge's log line would be missed.
    platform::LogCapture logs;
    EXPECT_EQ(evaluate(*view, "typeof window.webkit.messageHandlers.other"), "undefined");
    // A page that talks to the channel itself gets no further than the configured names.
    evaluate(*view, "new QWebChannel(qt.webChannelTransport, function (c) {"
                    " c.objects.sorvaneBridge.postMessage('other', '{}'); }); 1");
    // Waiting for the log line gives the next check its meaning: the message did arrive and was
    // dropped, and is not merely late.
    EXPECT_TRUE(pumpUntil([&] { return logs.contains("unconfigured name \"other\""); }, 10));
    EXPECT_TRUE(controller.messages.empty());
}

TEST_F(QtWebEngineTest, WindowOpenReachesTheDelegateAndOpensNothing) {
    const auto topLevels = QApplication::topLevelWidgets().size();
    const std::string target = server().baseUrl() + "/new?x=1";
    // The closing "1" makes the script's value a plain number instead of the window object that
    // open() may return.
    evaluate(*view, "window.open('" + target + "'); 1");
    ASSERT_TRUE(pumpUntil([&] { return !controller.newWindows.empty(); }, 10));
    EXPECT_EQ(controller.newWindows, std::vector<std::string>{target});
    // An unwanted window might appear only after the delegate was told, so the loop runs on a
    // little before the widgets are counted again.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
    for (const auto& request : server().requests())
        EXPECT_NE(request.path, "/new");
}

TEST_F(QtWebEngineTest, AClickedLinkToAZipFileBecomesADownloadWithItsTypeAndName) {
    evaluate(*view, "document.getElementById('zip').click(); 1");
    // The end of the download is reported last, so by now the list of downloads has its entry as
    // well.
    ASSERT_TRUE(pumpUntil([&] { return !controller.saved.empty(); }, 20));
    ASSERT_EQ(controller.downloads.size(), 1u);
    EXPECT_EQ(controller.downloads[0].mimeType, "application/zip");
    // The route was set up with a type and a body but no file name, so the name comes from the
    // last part of the link.
    EXPECT_EQ(controller.downloads[0].name, "report.zip");
    bool ok = false;
    EXPECT_EQ(platform::readWholeFile(controller.saved[0], ok), "PK\x03\x04 zipped");
    // The page stays where it was.
    EXPECT_EQ(view->url(), server().baseUrl() + "/page");
}

TEST_F(QtWebEngineTest, AFileInputGetsTheFilesTheOpenPanelChose) {
    const std::string folder = context.paths().temporary();
    for (const char* name : {"one.txt", "two.txt"})
        ASSERT_EQ(platform::writeFileAtomically(folder + "/" + name, "x"), "");
    // Set before the first click, because the dialogs hand over their files inside the call that
    // opens the panel.
    dialogs->files = {folder + "/one.txt", folder + "/two.txt"};
    // A file input opens only for a real click, which goes to the engine's input widget. The first
    // clicks may come before the renderer has laid the page out, so the click is repeated until it lands.
    QWidget* input = widget(*view)->focusProxy();
    ASSERT_TRUE(input);
    // The point (40, 20) lies within the file input, which covers 200 by 60 pixels from the top
    // left corner. On release the left button is the one that changed but is no longer held, so
    // the set of held buttons is empty.
    auto click = [input] {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(40, 20), input->mapToGlobal(QPointF(40, 20)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(input, &event);
        }
    };
    // At most ten clicks with up to a second of waiting after each. The first message ends the
    // loop, so an input that has answered is not clicked again.
    for (int attempt = 0; attempt < 10 && controller.messages.empty(); ++attempt) {
        click();
        pumpUntil([&] { return !controller.messages.empty(); }, 1);
    }
    ASSERT_FALSE(controller.messages.empty());
    EXPECT_TRUE(dialogs->multiple);
    // The page reports bare names without folders, in the order in which the panel gave the files.
    EXPECT_EQ(controller.messages[0].body["data"], (nlohmann::json{"one.txt", "two.txt"}));
}

class Reader : public VTReadFileViewDelegate {
public:
    DragOperation quaryDragOperation(const std::vector<std::string>&) override {
        // Agreeing to a copy is what lets the drag be accepted; the test then expects the copy
        // action on the enter event.
        return DragOperations::Copy;
    }
    void receivedFileUrlList(const std::vector<std::string>& files) override { received = files; }
    std::vector<std::string> received;
};

TEST_F(QtWebEngineTest, AFileDroppedOnTheFileDropViewReachesItsReaderAndTheEngineNeverSeesIt) {
    auto reader = std::make_shared<Reader>();
    view->setReadDelegate(reader);
    // The drag events go to the engine's inner input widget and not to the view, because that is
    // the widget under the pointer in a real drag.
    QWidget* input = widget(*view)->focusProxy();
    ASSERT_TRUE(input);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/drop me.txt"))});
    const QPoint at(50, 50);
    const Qt::DropActions allowed = Qt::CopyAction | Qt::LinkAction;
    // Enter, move and drop follow each other as in a real drag; the view has to take the enter
    // before a drop makes sense.
    QDragEnterEvent enter(at, allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(at, allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &move);
    QDropEvent drop(QPointF(at), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The reader gets file URLs and not paths, so the space in the name arrives as %20.
    EXPECT_EQ(reader->received, std::vector<std::string>{"file:///tmp/drop%20me.txt"});

    // The engine never saw the drop: the page stays where it was.
    pumpUntil([] { return false; }, 0.5);
    // Chromium opens a dropped file as a page when it is left to itself, which would count as a
    // second finished navigation.
    EXPECT_EQ(controller.finished, 1);
    EXPECT_EQ(view->url(), server().baseUrl() + "/page");
}

// The own chat page: what handlInputValue got is kept for the test to read.
constexpr const char* kChatPage = R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<script>
var heard = null;
function handlInputValue(text, kind) { heard = {text: text, kind: kind}; }
</script></body></html>)HTML";

TEST_F(QtWebEngineTest, TheOwnChatPageIsPreloadedShownWithoutAReloadAndHearsASpokenQuestion) {
    server().on("GET", "/chat", {200, "text/html; charset=utf-8", kChatPage});
    auto& user = SVUserInfoData::sharedInstance();
    user.setProductCode("100");
    user.setSno("SN1");
    // The address is in place before initSubViews, after which the page is expected to load
    // without being shown.
    user.setChatGPTURL(server().baseUrl() + "/chat");
    SVLanguageManager::sharedInstance().setUiLanguageIndex(0);
    auto chatRequests = [&] {
        // Counts anew from the server's list at each call; a comparison adds 0 or 1.
        std::size_t count = 0;
        for (const auto& request : server().requests())
            count += request.path == "/chat";
        return count;
    };

    auto& tool = SVAIWindowTool::sharedInstance();
    tool.initSubViews();
    auto& page = *tool.webWindow().aiWebView();
    // The test's controller is not set on this view, so the page itself is asked whether it is
    // ready. Until its script has run the answer is "undefined", and a missing value simply
    // compares unequal.
    ASSERT_TRUE(pumpUntil([&] { return evaluate(page, "typeof handlInputValue") == "function"; }, 20));
    EXPECT_FALSE(tool.webWindow().window()->isVisible());

    tool.showInWindow();
    QtWindow* native = windows->nativeWindow(*tool.webWindow().window());
    ASSERT_TRUE(native);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible(); }));
    EXPECT_TRUE(AppDelegate::sharedInstance().isShowAIWindow());
    // Still the single request of the preload: showing the window did not fetch the page again.
    EXPECT_EQ(chatRequests(), 1u);

    // The three bytes written in hex are the UTF-8 form of U+2028, the line separator. Older
    // JavaScript takes it for a line end inside a string literal, so it needs escaping just as the
    // line feed and carriage return do.
    const std::string question = "He said \"it's\" C:\\path\n\r\xE2\x80\xA8 第二行中文问题";
    tool.requestChatGPT(question);
    // The page starts with null in "heard", so this waits for the call itself and not just for a
    // page that can be asked.
    ASSERT_TRUE(pumpUntil([&] { return evaluate(page, "heard !== null") == true; }, 10));
    EXPECT_EQ(evaluate(page, "heard.text"), question);
    EXPECT_EQ(evaluate(page, "heard.kind"), 2);
    EXPECT_EQ(chatRequests(), 1u);
    // The tool is a shared instance that outlives this test, so its window is not left open for
    // the next one.
    tool.hiddenWindow();
}

} // namespace
} // namespace ui::qt::testing
