/*
 * Sends clicks and keys through the application to check that event monitors run before the views,
 * and follows the application delegate from launch to termination. A monitor returns the event to
 * pass it on, or an empty optional to stop it there. Monitors, views and delegate write to the
 * fixture's log, so one comparison shows the order across them.
 */
#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

class Monitors : public UiTest {
protected:
    // The window sits at the screen's origin and the view fills it, so a click at (40, 50) has the
    // same coordinates on screen and in the view.
    std::shared_ptr<Window> w = window({0, 0, 300, 200});
    std::shared_ptr<RecordingView> target = recording({0, 0, 300, 200}, "view");
    void SetUp() override {
        w->contentView()->addSubview(target);
        w->makeKeyAndOrderFront();
    }
};

TEST_F(Monitors, ALocalMonitorSeesTheEventFirstAndCanPassItOnUnchanged) {
    Point seenAt;
    ui.app().addLocalMonitorForEvents(eventMaskFor(EventType::LeftMouseDown), [&](const Event& e) {
        log.push_back("monitor");
        seenAt = e.locationInScreen();
        return std::optional<Event>(e);
    });
    ui.click({40, 50});
    // A click is a press and a release. The mask covers the press alone, so the release reaches
    // the view without passing the monitor.
    EXPECT_EQ(log, (std::vector<std::string>{"monitor", "view down", "view up"}));
    EXPECT_EQ(seenAt, (Point{40, 50}));
}

TEST_F(Monitors, ALocalMonitorCanSwallowTheEvent) {
    ui.app().addLocalMonitorForEvents(eventMaskFor(EventType::LeftMouseDown),
                                      [&](const Event&) { return std::optional<Event>(); });
    ui.click({40, 50});
    // Swallowing the press does not take the release with it; the view still gets that.
    EXPECT_EQ(log, (std::vector<std::string>{"view up"}));
}

TEST_F(Monitors, MonitorsOnlySeeTheirMaskAndStopWhenRemoved) {
    int keys = 0;
    const auto id = ui.app().addLocalMonitorForEvents(eventMaskFor(EventType::KeyDown), [&](const Event& e) {
        ++keys;
        return std::optional<Event>(e);
    });
    ui.click({40, 50});
    ui.type("ab");
    EXPECT_EQ(keys, 2);
    ui.app().removeMonitor(id);
    ui.type("c");
    EXPECT_EQ(keys, 2);
}

TEST_F(Monitors, AMonitorRemovingAnotherInsideItsHandlerIsSafe) {
    // Captured by reference, because the first handler is registered before the second monitor has
    // an id. The id is filled in before the click.
    Application::MonitorId second = 0;
    int secondRuns = 0;
    ui.app().addLocalMonitorForEvents(kAnyEventMask, [&](const Event& e) {
        ui.app().removeMonitor(second);
        return std::optional<Event>(e);
    });
    second = ui.app().addLocalMonitorForEvents(kAnyEventMask, [&](const Event& e) {
        ++secondRuns;
        return std::optional<Event>(e);
    });
    ui.click({40, 50});
    // The removal takes effect within the event being handled: the second monitor is skipped even
    // for the press during which it was removed.
    EXPECT_EQ(secondRuns, 0);
}

// Writes to the caller's log through a reference, so the log must outlive it. The refuse flag can
// be changed between calls to give either reply to a request to terminate.
class Lifecycle : public Application::Delegate {
public:
    explicit Lifecycle(std::vector<std::string>& log) : log_(log) {}
    void applicationWillFinishLaunching() override { log_.push_back("will launch"); }
    void applicationDidFinishLaunching() override { log_.push_back("did launch"); }
    void applicationDidBecomeActive() override { log_.push_back("active"); }
    void applicationDidResignActive() override { log_.push_back("inactive"); }
    Application::TerminateReply applicationShouldTerminate() override {
        log_.push_back("should terminate");
        return refuse ? Application::TerminateReply::Cancel : Application::TerminateReply::Now;
    }
    void applicationWillTerminate() override { log_.push_back("will terminate"); }
    bool refuse = false;

private:
    std::vector<std::string>& log_;
};

TEST_F(UiTest, TheDelegateFollowsTheApplicationsLife) {
    Lifecycle delegate(log);
    ui.app().setDelegate(&delegate);
    ui.app().finishLaunching();
    ui.activate();
    ui.resignActive();
    // A refused request logs should terminate and ends there. The accepted one logs it again,
    // followed by will terminate, hence three entries for two calls.
    delegate.refuse = true;
    ui.app().terminate();
    EXPECT_FALSE(ui.server().terminated());
    delegate.refuse = false;
    ui.app().terminate();
    EXPECT_TRUE(ui.server().terminated());
    EXPECT_EQ(log, (std::vector<std::string>{"will launch", "did launch", "active", "inactive",
                                             "should terminate", "should terminate", "will terminate"}));
}

} // namespace
} // namespace ui::testing
