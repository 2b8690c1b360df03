/*
 * Exercises the web view against a scripted engine, and file drags against views registered for
 * them. The web tests make the engine act, for example navigate, post a message or advance a
 * download; the view turns this into delegate calls, and one recording object answers them at once
 * and logs them for comparison. Its answers steer the flow: a link click or a zip response becomes
 * a download, which then gets its own delegate and destination. The drag tests go through the
 * driver or use a DragSession directly.
 */
#include "platform/ui/WebView.h"

#include "UiTest.h"
#include "platform/ui/DragSession.h"
#include "support/LogCapture.h"

namespace ui::testing {
namespace {

// Records what the web view tells its delegates and answers with scripted policies.
class RecordingDelegates : public WebView::NavigationDelegate,
                           public WebView::UIDelegate,
                           public WebView::ScriptMessageHandler,
                           public WebDownload::Delegate {
public:
    // Turns link clicks into downloads and lets other navigations go on. The answer is given
    // before returning, which lets the tests read the resulting policy straight from the engine's
    // call.
    void decidePolicyForNavigationAction(WebView&, const NavigationAction& action,
                                         std::function<void(NavigationActionPolicy)> decide) override {
        actions.push_back(action);
        decide(action.type == NavigationType::LinkActivated ? NavigationActionPolicy::Download
                                                            : NavigationActionPolicy::Allow);
    }
    // The second of the two decisions: a navigation that was allowed as an action can still become
    // a download here, once its MIME type is known.
    void decidePolicyForNavigationResponse(WebView&, const NavigationResponse& response,
                                           std::function<void(NavigationResponsePolicy)> decide) override {
        responses.push_back(response);
        decide(response.mimeType == "application/zip" ? NavigationResponsePolicy::Download
                                                      : NavigationResponsePolicy::Allow);
    }
    // The download's delegate has to be set in this call. Leaving it null, as takeDownloads =
    // false does, gets the download cancelled.
    void navigationActionDidBecomeDownload(WebView&, const NavigationAction& action,
                                           WebDownload& d) override {
        events.push_back("action download " + action.url);
        d.setDelegate(takeDownloads ? this : nullptr);
    }
    void navigationResponseDidBecomeDownload(WebView&, const NavigationResponse& r, WebDownload& d) override {
        events.push_back("response download " + r.mimeType);
        d.setDelegate(takeDownloads ? this : nullptr);
    }
    void didFinishNavigation(WebView&, const std::string& url) override {
        events.push_back("finished " + url);
    }
    void didFailProvisionalNavigation(WebView&, const std::string& error) override {
        events.push_back("failed " + error);
    }
    void createWebView(WebView&, const NavigationAction& action) override {
        events.push_back("new window " + action.url);
    }
    // Answers with two paths whatever the panel allows; the event text alone tells whether several
    // were asked for.
    void runOpenPanel(WebView&, const OpenPanelParameters& p,
                      std::function<void(std::vector<std::string>)> completion) override {
        events.push_back(p.allowsMultipleSelection ? "open panel, several" : "open panel, one");
        completion({"/tmp/a.txt", "/tmp/b.txt"});
    }
    void didReceiveScriptMessage(WebView&, const ScriptMessage& message) override {
        messages.push_back(message);
    }
    // Replies with the scripted destination and ignores the suggested name apart from logging it.
    // An empty destination cancels the download.
    void decideDestination(WebDownload& d, const std::string& name,
                           std::function<void(std::string)> completion) override {
        events.push_back("destination for " + name);
        completion(destination);
    }
    // An unknown total is an empty optional and is logged as "?", so 10 bytes without a total read
    // "progress 10/?".
    void downloadDidProgress(WebDownload& d) override {
        events.push_back("progress " + std::to_string(d.bytesReceived()) + "/" +
                         (d.bytesExpected() ? std::to_string(*d.bytesExpected()) : "?"));
    }
    void downloadDidFinish(WebDownload& d) override {
        events.push_back("finished download " + d.destination());
    }
    void downloadDidFail(WebDownload&, const std::string& error) override {
        events.push_back("download failed " + error);
    }

    std::vector<NavigationAction> actions;
    std::vector<NavigationResponse> responses;
    std::vector<std::string> events;
    std::vector<ScriptMessage> messages;
    std::string destination = "/tmp/saved.zip";
    bool takeDownloads = true;
};

class WebViewTest : public UiTest {
protected:
    // Registers one object for three roles. The fourth, the download delegate, is set on each
    // download when it begins. Only "fileSelected" is configured as a message name, so a message
    // under another name has to be turned away.
    WebViewTest() {
        WebViewConfiguration configuration;
        configuration.scriptMessageNames = {"fileSelected"};
        view = std::make_shared<WebView>(Rect{0, 0, 400, 300}, configuration);
        view->setNavigationDelegate(&delegates);
        view->setUIDelegate(&delegates);
        view->setScriptMessageHandler(&delegates);
    }
    // Gives the engine behind this view, through which a test plays the part of the page and the
    // network.
    headless::ScriptedWebEngine& engine() { return headless::UiDriver::engine(*view); }

    // Declared before the view so that it is destroyed after it: the view is given plain pointers
    // to this object.
    RecordingDelegates delegates;
    std::shared_ptr<WebView> view;
};

// Both loads are kept in order by the engine, while the view's URL is that of the latest one.
TEST_F(WebViewTest, LoadsAddressesAndFilesAndRunsScriptsWithTheirResults) {
    view->load("https://pages.example/chat?x=1");
    view->loadFileURL("file:///res/chrome.html", "file:///res/chrome.html");
    ASSERT_EQ(engine().loads().size(), 2u);
    EXPECT_FALSE(engine().loads()[0].isFile);
    EXPECT_TRUE(engine().loads()[1].isFile);
    EXPECT_EQ(engine().loads()[1].readAccessURL, "file:///res/chrome.html");
    EXPECT_EQ(view->url(), "file:///res/chrome.html");

    // The pair holds the result as JSON text and the error. "garbage" returns an unfinished object
    // without an error, so the failure has to come from parsing the result.
    engine().setScriptResponder([](const std::string& script) -> std::pair<std::string, std::string> {
        if (script == "broken(") return {"", "SyntaxError"};
        if (script == "garbage") return {"{", ""};
        return {R"({"n":2})", ""};
    });
    std::vector<std::string> results;
    for (const std::string script : {"f()", "broken(", "garbage"})
        view->evaluateJavaScript(script, [&](std::optional<nlohmann::json> result, std::string error) {
            // The results are compared right after the loop, so each completion must have run by
            // the time evaluateJavaScript returns.
            results.push_back(result ? result->dump() : "error: " + error);
        });
    EXPECT_EQ(results, (std::vector<std::string>{R"({"n":2})", "error: SyntaxError",
                                                 "error: the script's result is no JSON value"}));
    // A script without completion still runs.
    view->evaluateJavaScript("clearBox()");
    EXPECT_EQ(engine().scripts().back(), "clearBox()");
}

// Of three messages one arrives: the second has a name that was not configured and the third has a
// body that does not parse. Both refusals are logged instead of reaching the handler.
TEST_F(WebViewTest, ScriptMessagesReachTheHandlerOnlyUnderConfiguredNamesAndAsJson) {
    // Has to exist before the messages are posted, or their log lines would be missed.
    platform::LogCapture logs;
    engine().postMessage("fileSelected", R"({"data":"a\"b"})");
    engine().postMessage("downloadFile", R"({"content":"x"})");
    engine().postMessage("fileSelected", "{not json");
    ASSERT_EQ(delegates.messages.size(), 1u);
    EXPECT_EQ(delegates.messages[0].name, "fileSelected");
    // The body arrives parsed: the escaped quote in the JSON text has become a plain one.
    EXPECT_EQ(delegates.messages[0].body["data"], "a\"b");
    EXPECT_TRUE(logs.contains("unconfigured name \"downloadFile\""));
    EXPECT_TRUE(logs.contains("whose body is no JSON"));
}

// With type Other the action is allowed, and the text/html response is allowed too, so the
// navigation finishes. The failure that follows adds an event but leaves the view's URL at the
// last page reached.
TEST_F(WebViewTest, NavigationsAskBothPoliciesAndReportTheirEnd) {
    EXPECT_EQ(engine().navigate("https://a.example/", NavigationType::Other), NavigationActionPolicy::Allow);
    engine().failLoad("no route");
    ASSERT_EQ(delegates.responses.size(), 1u);
    EXPECT_EQ(delegates.responses[0].mimeType, "text/html");
    EXPECT_EQ(delegates.events, (std::vector<std::string>{"finished https://a.example/", "failed no route"}));
    EXPECT_EQ(view->url(), "https://a.example/");
}

TEST_F(WebViewTest, NewWindowsAndFileInputsGoToTheUIDelegate) {
    engine().openWindow("https://other.example/device");
    engine().chooseFiles(true);
    EXPECT_EQ(delegates.events,
              (std::vector<std::string>{"new window https://other.example/device", "open panel, several"}));
    EXPECT_EQ(engine().chosenFiles(), (std::vector<std::string>{"/tmp/a.txt", "/tmp/b.txt"}));
    // Without a UI delegate a file input gets nothing.
    view->setUIDelegate(nullptr);
    engine().chooseFiles(false);
    // The empty list replaces the two paths of the earlier choice, so the page does get an answer
    // and is not left with the old one.
    EXPECT_EQ(engine().chosenFiles(), std::vector<std::string>{});
}

// The download starts from the action, before there is a response, which is why the suggested name
// in "destination for " is empty.
TEST_F(WebViewTest, ALinkTurnedIntoADownloadGoesToTheChosenDestinationWithProgress) {
    EXPECT_EQ(engine().clickLink("https://files.example/a.zip"), NavigationActionPolicy::Download);
    ASSERT_EQ(engine().downloads().size(), 1u);
    const auto& [id, download] = *engine().downloads().begin();
    EXPECT_EQ(download.destination, "/tmp/saved.zip");
    // A total of -1 reaches the delegate as unknown; the next report brings 40 and the log changes
    // from "10/?" to "20/40".
    engine().progressDownload(id, 10, -1);
    engine().progressDownload(id, 20, 40);
    engine().endDownload(id);
    EXPECT_EQ(delegates.events, (std::vector<std::string>{
                                    "action download https://files.example/a.zip", "destination for ",
                                    "progress 10/?", "progress 20/40", "finished download /tmp/saved.zip"}));
    // The ended download is gone: late reports change nothing.
    engine().progressDownload(id, 30, 40);
    EXPECT_EQ(delegates.events.size(), 5u);
}

// The first case has no delegate, so nobody can name a destination. The second has one that
// answers with an empty path. Both end cancelled, but only the second has someone to tell.
TEST_F(WebViewTest, DownloadsWithoutDelegateOrDestinationAreCancelled) {
    struct Case {
        bool takeDownloads;
        std::string destination;
    };
    for (const Case& c : {Case{false, "/tmp/x"}, Case{true, ""}}) {
        delegates.takeDownloads = c.takeDownloads;
        delegates.destination = c.destination;
        // Cleared on each pass so that the first event is the one from this pass's navigation.
        delegates.events.clear();
        engine().navigate("https://files.example/b.zip", NavigationType::Other, "application/zip", "b.zip");
        // The engine keeps the downloads of earlier passes, so the newest is read from the end of
        // the collection.
        const auto& download = engine().downloads().rbegin()->second;
        EXPECT_TRUE(download.request.fromResponse);
        EXPECT_EQ(download.request.suggestedFilename, "b.zip");
        EXPECT_TRUE(download.cancelled);
        EXPECT_EQ(delegates.events.front(), "response download application/zip");
        if (c.takeDownloads) {
            EXPECT_EQ(delegates.events.back(), "download failed cancelled");
        }
    }
}

TEST_F(WebViewTest, WithoutDelegatesEverythingIsAllowedAndNothingBreaks) {
    view->setNavigationDelegate(nullptr);
    view->setScriptMessageHandler(nullptr);
    // The same kind of click is a download while the navigation delegate is set; without it the
    // default is to allow, and the page loads.
    EXPECT_EQ(engine().clickLink("https://a.example/"), NavigationActionPolicy::Allow);
    engine().postMessage("fileSelected", "{}");
    engine().openWindow("https://b.example/");
    // Opening a new window leaves this view at the address of the link.
    EXPECT_EQ(view->url(), "https://a.example/");
}

// A drop target that records what reaches it and offers a scripted operation.
class DropView : public View, public DraggingDestination {
public:
    // Registration decides whether a drag is offered to this view at all; a drag carrying only
    // other types passes it by.
    explicit DropView(Rect frame) : View(frame) { registerForDraggedTypes({kFileURLDragType}); }
    // Offers its operation without looking at what the source allows. Matching the two is left to
    // the dragging side, as the Move case below shows.
    DragOperation draggingEntered(const DraggingInfo&) override { return offer; }
    void draggingExited(const DraggingInfo&) override { ++exits; }
    // Takes the file addresses only, in their order and with escapes such as %20 left in place.
    bool performDragOperation(const DraggingInfo& info) override {
        dropped = info.fileURLs();
        return true;
    }
    DragOperation offer = DragOperations::Copy;
    int exits = 0;
    std::vector<std::string> dropped;
};

// The window's origin is (100, 100), so the screen point (130, 130) is (30, 30) inside it and
// falls on the child, while (330, 130) is (230, 30), beyond the target's width of 150.
TEST_F(UiTest, DraggedFilesReachTheRegisteredViewUnderThePointer) {
    auto w = window({100, 100, 300, 200});
    auto target = std::make_shared<DropView>(Rect{0, 0, 150, 200});
    auto child = std::make_shared<View>(Rect{10, 10, 50, 50});
    target->addSubview(child);
    w->contentView()->addSubview(target);
    w->orderFront();
    const std::vector<std::string> urls = {"file:///tmp/a.txt", "https://x.example/",
                                           "file:///tmp/b%20c.txt"};

    // Over a plain subview the registered superview takes it; only the file addresses arrive.
    auto drop = ui.dropURLs(urls, {130, 130}, DragOperations::Copy | DragOperations::Link);
    EXPECT_EQ(drop.offered, DragOperations::Copy);
    EXPECT_TRUE(drop.accepted);
    EXPECT_EQ(target->dropped, (std::vector<std::string>{"file:///tmp/a.txt", "file:///tmp/b%20c.txt"}));

    // An operation the source does not allow is no offer, and the drop does not happen.
    target->dropped.clear();
    drop = ui.dropURLs(urls, {130, 130}, DragOperations::Move);
    EXPECT_EQ(drop.offered, DragOperations::None);
    EXPECT_FALSE(drop.accepted);
    EXPECT_TRUE(target->dropped.empty());
    // Counts the refused drop alone: the first drag ended in a drop, which is not reported as
    // leaving.
    EXPECT_EQ(target->exits, 1);

    // Outside the registered view, or with a type it did not register, nobody takes the drag.
    EXPECT_FALSE(ui.dropURLs(urls, {330, 130}, DragOperations::Copy).accepted);
    EXPECT_FALSE(ui.dropURLs(urls, {130, 130}, DragOperations::Copy, {"text/plain"}).accepted);
}

// The move from x = 20 to x = 200 crosses the border at 150, so the left view is told once that
// the drag has gone.
TEST_F(UiTest, ADragMovingOffADestinationTellsItOfLeaving) {
    auto w = window({0, 0, 300, 200});
    auto left = std::make_shared<DropView>(Rect{0, 0, 150, 200});
    auto right = std::make_shared<DropView>(Rect{150, 0, 150, 200});
    w->contentView()->addSubview(left);
    w->contentView()->addSubview(right);
    DragSession session;
    DraggingInfo info{{kFileURLDragType}, {"file:///a"}, DragOperations::Every, {20, 20}};
    EXPECT_EQ(session.moved(*w, info), DragOperations::Copy);
    info.locationInWindow = {200, 20};
    session.moved(*w, info);
    EXPECT_EQ(left->exits, 1);
    // No window is passed here, so the session drops on the destination found by the last call to
    // moved.
    EXPECT_TRUE(session.dropped(info));
    EXPECT_EQ(right->dropped, std::vector<std::string>{"file:///a"});
    EXPECT_TRUE(left->dropped.empty());
}

} // namespace
} // namespace ui::testing
