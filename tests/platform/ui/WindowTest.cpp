/*
 * Checks the order of windows, which of them is key, which screen counts as main, and how areas to
 * redraw are gathered. Most tests create titled windows that share one delegate, then order, click
 * or activate and compare the stacking order and the log of key changes. The windows start with
 * the same frame, so they cover each other and their order decides which one a click reaches.
 * Whether a window can be key also depends on the application being active.
 */
#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

// Writes into a log owned by the fixture, with the window's title in each entry, so that the
// changes of several windows form one sequence.
class KeyLog : public Window::Delegate {
public:
    explicit KeyLog(std::vector<std::string>& log) : log_(log) {}
    void windowDidBecomeKey(Window& w) override { log_.push_back("key " + w.title()); }
    void windowDidResignKey(Window& w) override { log_.push_back("resign " + w.title()); }

private:
    std::vector<std::string>& log_;
};

class Windows : public UiTest {
protected:
    // The log belongs to the base fixture and is therefore constructed before this member binds to
    // it.
    KeyLog keys{log};
    // Returns a window that is not yet on screen; it appears in order() only after being ordered
    // in.
    std::shared_ptr<Window> named(const std::string& title, int level, std::uint32_t style = Window::Titled) {
        auto w = window({0, 0, 200, 100}, style, level);
        w->setTitle(title);
        w->setDelegate(&keys);
        return w;
    }
    // Lists the titles from front to back.
    std::vector<std::string> order() {
        std::vector<std::string> titles;
        for (Window* w : ui.app().orderedWindows())
            titles.push_back(w->title());
        return titles;
    }
};

// The calls are made in mixed order, so the expected list follows from the levels first. Within
// the normal level the latest call wins: "other" precedes "main" until "main" is ordered front
// again.
TEST_F(Windows, HigherLevelsStayInFrontAndOrderFrontLeadsItsLevel) {
    auto main = named("main", Window::Level::Normal);
    auto popup = named("popup", Window::Level::ScreenSaver, Window::Borderless);
    auto search = named("search", Window::Level::Status, Window::Borderless);
    auto other = named("other", Window::Level::Normal);
    popup->orderFront();
    main->orderFront();
    search->orderFront();
    other->orderFront();
    EXPECT_EQ(order(), (std::vector<std::string>{"popup", "search", "other", "main"}));

    main->orderFront();
    EXPECT_EQ(order(), (std::vector<std::string>{"popup", "search", "main", "other"}));
    popup->orderOut();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(order(), (std::vector<std::string>{"search", "main", "other"}));

    // Changing the level restacks a visible window at once, with no further call to order it; 125
    // places it above the Status level.
    other->setLevel(125);
    EXPECT_EQ(order(), (std::vector<std::string>{"other", "search", "main"}));
    EXPECT_EQ(ui.windowAt({10, 10}), other.get()) << "the frontmost window takes the point";
    other->setIgnoresMouseEvents(true);
    EXPECT_EQ(ui.windowAt({10, 10}), search.get()) << "a window that ignores the mouse lets it through";
}

// The borderless window goes through the same call as the titled one, but the key status stays
// where it was and neither window's delegate hears of a change.
TEST_F(Windows, OnlyWindowsThatCanBecomeKeyDo) {
    ui.activate();
    auto main = named("main", Window::Level::Normal);
    auto tip = named("tip", Window::Level::ScreenSaver, Window::Borderless);
    main->makeKeyAndOrderFront();
    tip->makeKeyAndOrderFront();
    EXPECT_TRUE(main->isKeyWindow());
    EXPECT_FALSE(tip->isKeyWindow()) << "a borderless window cannot become key";
    EXPECT_EQ(log, (std::vector<std::string>{"key main"}));
    EXPECT_EQ(ui.server().reportedKeyWindow(), main.get());
}

// The old key window resigns before the new one becomes key. Ordering out b hands the status back
// to a, and ordering out a leaves no window to take it, so the log ends with a resignation.
TEST_F(Windows, OrderingOutTheKeyWindowPassesKeyToTheNextOne) {
    ui.activate();
    auto a = named("a", 0);
    auto b = named("b", 0);
    a->makeKeyAndOrderFront();
    b->makeKeyAndOrderFront();
    b->orderOut();
    EXPECT_EQ(ui.keyWindow(), a.get());
    a->orderOut();
    EXPECT_EQ(ui.keyWindow(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"key a", "resign a", "key b", "resign b", "key a", "resign a"}));
}

TEST_F(Windows, NoWindowIsKeyWhileAnotherApplicationIsActive) {
    auto main = named("main", 0);
    ui.activate();
    main->makeKeyAndOrderFront();
    // The windows reach only to (200, 100), so this point hits none of them and the application
    // loses its active state.
    ui.click({500, 500}); // in another application
    EXPECT_FALSE(ui.app().isActive());
    EXPECT_EQ(ui.keyWindow(), nullptr);
    ui.activate();
    EXPECT_EQ(ui.keyWindow(), main.get()) << "coming back, the window is key again";
    EXPECT_EQ(log, (std::vector<std::string>{"key main", "resign main", "key main"}));
}

// The application is not activated first; the first click does that. Moving b to x = 300 uncovers
// a at (10, 10), so the second click lands on a and brings it to the front.
TEST_F(Windows, AClickOnAWindowActivatesAndRaisesIt) {
    auto a = named("a", 0);
    auto b = named("b", 0);
    a->orderFront();
    b->orderFront();
    ui.click({10, 10});
    ASSERT_EQ(ui.keyWindow(), b.get());
    b->setFrameOrigin({300, 0});
    ui.click({10, 10});
    EXPECT_TRUE(ui.app().isActive());
    EXPECT_EQ(ui.keyWindow(), a.get());
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Windows, AClickOnABorderlessWindowLeavesTheKeyWindowAlone) {
    ui.activate();
    auto main = named("main", 0);
    main->makeKeyAndOrderFront();
    auto popup = named("popup", Window::Level::ScreenSaver, Window::Borderless);
    popup->setFrameOrigin({500, 100});
    popup->orderFront();
    // Lies inside the popup, whose origin is (500, 100). A click on empty space would deactivate
    // the application and take the key status from the main window.
    ui.click({510, 110});
    EXPECT_EQ(ui.keyWindow(), main.get());
}

TEST_F(Windows, TheMainScreenIsTheOneHoldingTheKeyWindow) {
    // The second screen starts at x = 1440, where the first one ends, so a window at x = 2000 lies
    // wholly on it.
    ui.server().setScreens(
        {Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}), Screen({1440, 0, 1920, 1080}, {1440, 0, 1920, 1080})});
    EXPECT_EQ(Screen::main().frame().x(), 0) << "without a key window, the primary screen";
    ui.activate();
    auto w = named("main", 0);
    w->setFrameOrigin({2000, 300});
    w->makeKeyAndOrderFront();
    EXPECT_EQ(Screen::main().frame().x(), 1440);
}

// The child's origin (100, 50) turns its part (10, 10) into (110, 60) in the window. Joined with
// the square at the origin, the area runs from (0, 0) to (130, 80), including the space between
// them.
TEST_F(Windows, PartsMarkedForDrawingGatherUntilTheWindowIsDrawn) {
    auto w = window({0, 0, 400, 300}, Window::Borderless);
    auto child = std::make_shared<View>(Rect{100, 50, 100, 100});
    w->contentView()->addSubview(child);
    w->displayIfNeeded();
    ASSERT_FALSE(w->viewsNeedDisplay());
    // A view's part is taken into the window's coordinates; parts gather into one rectangle.
    child->setNeedsDisplayInRect({10, 10, 20, 20});
    EXPECT_EQ(w->dirtyRect(), (Rect{110, 60, 20, 20}));
    w->contentView()->setNeedsDisplayInRect({0, 0, 10, 10});
    EXPECT_EQ(w->dirtyRect(), (Rect{0, 0, 130, 80}));
    // Changes confined to a rectangle mark only it, whatever they would mark otherwise.
    w->displayIfNeeded();
    // Moving the child would mark other areas, yet only the given rectangle is recorded, even
    // though it lies outside the child. The caller must therefore name an area that covers what
    // changed.
    w->changeWithin({300, 200, 5, 5}, [&] { child->setFrame({120, 50, 100, 100}); });
    EXPECT_EQ(w->dirtyRect(), (Rect{300, 200, 5, 5}));
    // A mark of the whole window swallows every part, and parts then add nothing.
    w->contentView()->setNeedsDisplay(true);
    child->setNeedsDisplayInRect({0, 0, 5, 5});
    EXPECT_TRUE(w->viewsNeedDisplay());
    // An empty rectangle together with viewsNeedDisplay() being true means the whole window, so
    // the two have to be read together.
    EXPECT_FALSE(w->dirtyRect());
}

} // namespace
} // namespace ui::testing
