// The diagnostics page with both probes answered by a local server (and, for the time-out, by a scripted
// transport), and its mouse line driven by the simulated receiver.
#include "SettingsPageBed.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "settings/SmartDetectionViewController.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

// Paths as the local server sees them. Their first segments, "/weather" and "/api", come from the
// base URLs set in DetectionBed, so the two places must be changed together.
constexpr const char* kWeatherPath = "/weather/data/sk/101010100.html";
constexpr const char* kAppKeyPath = "/api/appkeys";
const std::string kAllClear = SmartDetectionViewController::kAllClearText;
const std::string kFault = SmartDetectionViewController::kFaultText;

// The server outlives the context, so the transport closes its connections first.
struct ServerHolder {
    test::LocalHttpServer server;
};

// Bases are built in the order listed and destroyed in reverse, so ServerHolder has to stay first
// for the server to go last.
struct DetectionBed : ServerHolder, settingstest::PageBed {
    // Hides the page member of PageBed, which has another type. The inherited showPage(), panels()
    // and post() do not use this one, but host() works for both pages.
    std::shared_ptr<SmartDetectionViewController> page;

    // Sets up the good case: a real HTTP transport, both services pointed at the local server, and
    // a success reply for each probe. Tests change what they need before load().
    DetectionBed() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        context.config().set("SVWeatherServiceURL", server.baseUrl() + "/weather");
        answer(kWeatherPath, {200, "application/json", R"({"weatherinfo":{}})"});
        answer(kAppKeyPath, {200, "application/json", R"({"rc":0,"data":{}})"});
    }
    // Tests call this again for a path that already has a reply and rely on the newer one being
    // served.
    void answer(const char* path, test::ScriptedReply reply) { server.on("GET", path, reply); }
    // Showing the page starts the first check without a click, so mouse state, replies and
    // transport must be set before this.
    void load() {
        page = std::make_shared<SmartDetectionViewController>();
        host(page->view(), SmartDetectionViewController::kPageSize);
    }
    // Waits for the replies of every probe sent so far.
    void waitForProbes(std::size_t count) {
        // The count runs over the whole life of the bed: 2 after loading, 4 after one more check.
        // A failed assertion leaves only this helper, and the caller carries on.
        ASSERT_TRUE(context.loop.pumpUntil([&] { return replies >= count; }, 10)) << replies;
        ui.settle();
    }
    // The order is fixed and tests index into it: 0 is the mouse line, 1 the internet probe, 2 the
    // server probe.
    std::vector<std::string> lines() {
        std::vector<std::string> names;
        for (const auto* line : {&page->lineImageView1(), &page->lineImageView2(), &page->lineImageView3()})
            names.push_back((*line)->image()->name());
        return names;
    }
    std::string status() { return page->statusLabel()->stringValue(); }
    // Raised by CountingHttp through a reference. With a plain DetectionBed it would stay 0 and
    // waitForProbes could not succeed.
    std::size_t replies = 0;
};

// Counts replies as they reach the page's callbacks.
struct CountingHttp : SVHttpRequestManager {
    explicit CountingHttp(std::size_t& count) : count_(count) {}
    void httpRequestWithScene(std::shared_ptr<SVNetSceneInterface> scene, SVHttpCallback callback) override {
        SVHttpRequestManager::httpRequestWithScene(std::move(scene),
                                                   [this, callback](bool ok, const SVHttpResult& r) {
                                                       callback(ok, r);
                                                       // Counted after the page's callback has run, so once
                                                       // waitForProbes sees the number, the page has
                                                       // already handled that reply.
                                                       ++count_;
                                                   });
    }
    std::size_t& count_;
};

struct CountedBed : DetectionBed {
    // Runs after DetectionBed is complete, so the counter exists, and before load(), so the page's
    // requests go through the counting manager.
    CountedBed() { context.setShared<SVHttpRequestManager>(std::make_unique<CountingHttp>(replies)); }
};

const std::vector<std::string> kAllNormal = {"5_line1_icon", "5_line2_icon", "5_line3_icon"};

TEST(DiagnosticsPage, AConnectedMouseAndAnsweringServersShowAllClear) {
    CountedBed bed;
    // The check reads this flag for the mouse line, so it is set before loading.
    bed.user().setMouseIsConnect(true);
    bed.load();
    bed.waitForProbes(2);
    EXPECT_EQ(bed.lines(), kAllNormal);
    EXPECT_EQ(bed.status(), kAllClear);
    EXPECT_EQ(bed.page->networkInLabel()->stringValue(), "Sorvane");
    // Both probes went out with none of the common query parameters.
    for (const auto& request : bed.server.requests())
        EXPECT_EQ(request.target.find("clientversion"), std::string::npos) << request.target;
    // Exactly one request per probe: nothing is sent twice.
    EXPECT_EQ(bed.server.requestCount(), 2u);
}

struct FaultCase {
    const char* name;
    bool weather;
    test::ScriptedReply reply;
};

TEST(DiagnosticsPage, AFailingProbeTurnsItsLineToErrorWithTheFaultText) {
    // A 200 status is not enough for the server probe: a body that is not JSON, or one with rc 1,
    // also counts as a failure.
    const FaultCase cases[] = {
        {"server500", false, {500, "application/json", "{}"}},
        {"serverNotJson", false, {200, "text/html", "<html>"}},
        {"serverRc1", false, {200, "application/json", R"({"rc":1,"msg":"no"})"}},
        {"weather500", true, {500, "application/json", "{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bed for each case restarts the reply count at 0 and removes the previous case's
        // scripted reply.
        CountedBed bed;
        bed.user().setMouseIsConnect(true);
        bed.answer(c.weather ? kWeatherPath : kAppKeyPath, c.reply);
        bed.load();
        bed.waitForProbes(2);
        auto expected = kAllNormal;
        // Only the failing probe's entry is replaced, so the comparison also proves that the other
        // two lines stay normal.
        expected[c.weather ? 1 : 2] = c.weather ? "5_line2_error_icon" : "5_line3_error_icon";
        EXPECT_EQ(bed.lines(), expected);
        EXPECT_EQ(bed.status(), kFault);
        // The fault text stays after a later success of the other line, until the next check.
        bed.answer(c.weather ? kWeatherPath : kAppKeyPath, {200, "application/json", "{}"});
        bed.ui.click(*bed.page->detectionBtn());
        // Read before the new replies are awaited: starting a check resets the text at once.
        EXPECT_EQ(bed.status(), kAllClear);
        bed.waitForProbes(4);
        // The replacement body is an empty object, so a server reply without rc counts as success.
        EXPECT_EQ(bed.lines(), kAllNormal);
    }
}

// Answers the internet probe with a time-out and the server probe with success.
class TimingOutTransport : public platform::HttpTransport {
public:
    explicit TimingOutTransport(platform::RunLoop& loop) : loop_(loop) {}
    void send(platform::HttpRequest request,
              std::function<void(platform::HttpResponse)> completion) override {
        platform::HttpResponse response;
        // Matches the number in the weather path; any other address gets the success reply.
        if (request.url.find("101010100") != std::string::npos) {
            // The time-out code of libcurl. The status is left unset, so the failure has to be
            // recognised from the error code.
            response.errorCode = 28;
            response.errorText = "Operation timed out after 10000 milliseconds";
        } else {
            response.status = 200;
            response.headers = {{"Content-Type", "application/json"}};
            response.body = R"({"rc":0,"data":{}})";
        }
        // Posted to the loop, so the completion runs after send() has returned, as a real
        // transport would do it. The lambda owns the completion and a copy of the response because
        // both locals are gone by then.
        loop_.post([completion = std::move(completion), response] { completion(response); });
    }

private:
    platform::RunLoop& loop_;
};

TEST(DiagnosticsPage, AProbeTimeOutIsAnError) {
    CountedBed bed;
    // Takes the place of the curl transport from the bed's constructor, so neither probe reaches
    // the local server in this test.
    bed.context.setService<platform::HttpTransport>(std::make_unique<TimingOutTransport>(bed.context.loop));
    bed.user().setMouseIsConnect(true);
    bed.load();
    bed.waitForProbes(2);
    EXPECT_EQ(bed.lines(), (std::vector<std::string>{"5_line1_icon", "5_line2_error_icon", "5_line3_icon"}));
    EXPECT_EQ(bed.status(), kFault);
}

TEST(DiagnosticsPage, NoMouseAndTheReceiverUnpluggedAndBack) {
    CountedBed bed;
    bed.load();
    bed.waitForProbes(2);
    // Both probes succeeded here, so the missing mouse alone is enough for the fault text.
    EXPECT_EQ(bed.lines()[0], "5_line1_error_icon");
    EXPECT_EQ(bed.status(), kFault);

    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.user().setMouseIsConnect(true);
    bed.ui.click(*bed.page->detectionBtn());
    EXPECT_EQ(bed.lines()[0], "5_line1_icon");
    // The mouse line is settled when the check starts, so the text is already clear while both
    // probes are still out.
    EXPECT_EQ(bed.status(), kAllClear);
    bed.waitForProbes(4);

    receiver.unplug();
    bed.settle();
    bed.ui.settle();
    // No button was clicked: the removal itself turns the line to error and sets the fault text.
    EXPECT_EQ(bed.lines()[0], "5_line1_error_icon");
    EXPECT_EQ(bed.status(), kFault);
    receiver.plug();
    bed.settle();
    // The flag is set again before the post, because the line is redrawn from it when the
    // notification arrives.
    bed.user().setMouseIsConnect(true);
    bed.post(devicenote::kHadUSBInfo);
    EXPECT_EQ(bed.lines()[0], "5_line1_icon");
    EXPECT_EQ(bed.status(), kFault) << "the fault text stays until the next check";
}

TEST(DiagnosticsPage, ResetDriverReopensTheReceiverThenChecksAtOnce) {
    CountedBed bed;
    auto& receiver = bed.open(0x3151, 0x22AB);
    bed.user().setMouseIsConnect(true);
    bed.load();
    bed.waitForProbes(2);
    // Drops what opening the receiver recorded, so the count below covers the reset alone.
    bed.notifications.clear();
    bed.ui.click(*bed.page->repairBtn());
    // One post shows that the receiver was opened again, and only once.
    EXPECT_EQ(receivertest::count(bed.notifications, "kUSBInsertNotification"), 1u);
    EXPECT_EQ(bed.status(), kAllClear);
    bed.waitForProbes(4);
    EXPECT_EQ(bed.server.requestCount(), 4u);
    (void)receiver;
}

TEST(DiagnosticsPage, ResetDriverWithoutAReceiverRestartsTheMonitoringAndChecks) {
    CountedBed bed;
    bed.load();
    bed.waitForProbes(2);
    bed.ui.click(*bed.page->repairBtn());
    // With no receiver to reopen, the reset still runs a full check: the mouse line fails at once
    // and two more probes go out, making 4 replies.
    EXPECT_EQ(bed.lines()[0], "5_line1_error_icon");
    EXPECT_EQ(bed.status(), kFault);
    bed.waitForProbes(4);
    // A receiver the restarted monitoring finds redraws the mouse line.
    bed.plug({0x3151, 0x22AB, 0x100, "SER-1", {{0xFF91, 1}}});
    bed.user().setMouseIsConnect(true);
    // Posted by hand after the flag is set, so the redraw finds the mouse connected.
    bed.post(devicenote::kUSBInsert);
    EXPECT_EQ(bed.lines()[0], "5_line1_icon");
}

} // namespace
