#include "platform/input/x11/X11EventMonitorPort.h"

#include "platform/input/MacKeySpace.h"
#include "platform/input/x11/X11KeyPoster.h"
#include "platform/ui/Rect.h"
#include "support/XvfbFixture.h"

#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

using namespace platform;

namespace {

class X11EventMonitors : public XvfbFixture {
protected:
    bool seen(const std::vector<InputEvent>& events, std::size_t count) {
        return context.loop.pumpUntil([&] { return events.size() >= count; });
    }
    // Waits until the server has taken what the backend asked (the monitors' event selection): input
    // faked by the other connection could otherwise be taken in first and never reach the monitors.
    void synced() {
        XSync(backend->display(), False);
        backend->flush();
    }
    void fakeButton(unsigned button, bool press) {
        synced();
        XTestFakeButtonEvent(client->display(), button, press ? True : False, CurrentTime);
        client->flush();
    }
    void click(int x, int y) {
        XTestFakeMotionEvent(client->display(), 0, x, y, CurrentTime);
        fakeButton(1, true);
        fakeButton(1, false);
    }
    // Whether the backend's connection asks the root window for raw motion now.
    bool motionSelected() {
        int count = 0;
        XIEventMask* masks = XIGetSelectedEvents(backend->display(), backend->root(), &count);
        bool selected = false;
        for (int i = 0; i < count; ++i)
            selected = selected ||
                       (masks[i].mask_len > XI_RawMotion / 8 && XIMaskIsSet(masks[i].mask, XI_RawMotion));
        XFree(masks);
        // The round trip may have read events in; they are handed out on the loop's next turn.
        backend->flush();
        return selected;
    }
};

// Our windows for the port: one window at a fixed frame, and the keyboard when the test says.
struct OneOwnWindow : OwnWindows {
    explicit OneOwnWindow(ui::Rect frame, int& locals) : frame(frame), locals(locals) {}
    EventMonitorToken addLocalMonitor(EventMask, EventMonitorPort::LocalHandler) override { return ++locals; }
    void removeLocalMonitor(EventMonitorToken) override { --locals; }
    bool isOver(ui::Point at) const override {
        ++*asked;
        return frame.contains(at);
    }
    bool hasKeyboard() const override {
        ++*keysAsked;
        return *keyboard;
    }
    ui::Rect frame;
    int& locals;
    std::shared_ptr<bool> keyboard = std::make_shared<bool>(false);
    // How often the port asked whether a pointer event is ours (each first press, and a move that slips
    // in while raw motion is being deselected) and whether a key is ours (each key).
    std::shared_ptr<int> asked = std::make_shared<int>(0);
    std::shared_ptr<int> keysAsked = std::make_shared<int>(0);
};

constexpr EventMask kKeys =
    eventMaskFor(EventType::KeyDown) | eventMaskFor(EventType::KeyUp) | eventMaskFor(EventType::FlagsChanged);
constexpr EventMask kMouse = eventMaskFor(EventType::LeftMouseDown) | eventMaskFor(EventType::LeftMouseUp) |
                             eventMaskFor(EventType::LeftMouseDragged) |
                             eventMaskFor(EventType::RightMouseDown);

} // namespace

TEST_F(X11EventMonitors, KeysOfOtherApplicationsArriveInMacTerms) {
    X11EventMonitorPort port(*backend);
    std::vector<InputEvent> events;
    ASSERT_NE(port.addGlobalMonitor(kKeys, [&](const InputEvent& e) { events.push_back(e); }), 0u);
    synced();
    X11KeyPoster keys(*client);
    keys.post(mackey::V, true, macflag::Command);
    keys.post(mackey::V, false, 0);
    ASSERT_TRUE(seen(events, 4));
    const auto at = [&](std::size_t i) {
        return std::make_tuple(events[i].type, events[i].keyCode, events[i].modifierFlags);
    };
    // Command chords are Control chords here, typed with the left Control key.
    constexpr std::uint64_t leftControl = macflag::Control | macflag::LeftControlKey;
    EXPECT_EQ(at(0), std::make_tuple(EventType::FlagsChanged, std::uint16_t{0}, leftControl));
    EXPECT_EQ(at(1), std::make_tuple(EventType::KeyDown, mackey::V, leftControl));
    EXPECT_EQ(at(2), std::make_tuple(EventType::FlagsChanged, std::uint16_t{0}, std::uint64_t{0}));
    EXPECT_EQ(at(3), std::make_tuple(EventType::KeyUp, mackey::V, std::uint64_t{0}));
}

TEST_F(X11EventMonitors, ButtonsAndDragsCarryTheirScreenPoint) {
    X11EventMonitorPort port(*backend);
    std::vector<InputEvent> events;
    ASSERT_NE(port.addGlobalMonitor(kMouse, [&](const InputEvent& e) { events.push_back(e); }), 0u);
    // Raw events carry no position: the pointer is asked where it is when the event is handed out, so
    // each step waits for its event before the pointer moves on.
    XTestFakeMotionEvent(client->display(), 0, 100, 80, CurrentTime);
    fakeButton(1, true);
    ASSERT_TRUE(seen(events, 1));
    EXPECT_EQ(events[0].type, EventType::LeftMouseDown);
    // The screen is 480 pixels high; AppKit counts from the bottom.
    EXPECT_EQ(std::make_pair(events[0].x, events[0].y), std::make_pair(100.0, 400.0));
    XTestFakeMotionEvent(client->display(), 0, 120, 90, CurrentTime);
    client->flush();
    ASSERT_TRUE(seen(events, 2));
    EXPECT_EQ(events[1].type, EventType::LeftMouseDragged);
    EXPECT_EQ(std::make_pair(events[1].x, events[1].y), std::make_pair(120.0, 390.0));
    fakeButton(1, false);
    ASSERT_TRUE(seen(events, 3));
    EXPECT_EQ(events[2].type, EventType::LeftMouseUp);
    fakeButton(3, true);
    fakeButton(3, false);
    ASSERT_TRUE(seen(events, 4));
    EXPECT_EQ(events[3].type, EventType::RightMouseDown);
}

TEST_F(X11EventMonitors, ARemovedMonitorHearsNothingMore) {
    X11EventMonitorPort port(*backend);
    std::vector<InputEvent> removed, kept;
    const auto token = port.addGlobalMonitor(kKeys, [&](const InputEvent& e) { removed.push_back(e); });
    ASSERT_NE(port.addGlobalMonitor(kKeys, [&](const InputEvent& e) { kept.push_back(e); }), 0u);
    synced();
    port.removeMonitor(token);
    X11KeyPoster keys(*client);
    keys.post(mackey::Escape, true, 0);
    keys.post(mackey::Escape, false, 0);
    ASSERT_TRUE(seen(kept, 2));
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(port.addLocalMonitor(kKeys, [](const InputEvent& e) { return e; }), 0u);
}

TEST_F(X11EventMonitors, EventsAimedAtOurWindowsReachTheLocalHalfOnly) {
    int locals = 0;
    // X's 100..300 across and down is AppKit's 180..380 up on the 480-pixel-high screen.
    auto own = std::make_unique<OneOwnWindow>(ui::Rect{100, 180, 200, 200}, locals);
    auto keyboard = own->keyboard;
    auto asked = own->asked;
    auto keysAsked = own->keysAsked;
    X11EventMonitorPort port(*backend, std::move(own));
    // The pointer is looked up when the press is read, so the pointer moves on only after that.
    const auto answered = [&](int count) { return context.loop.pumpUntil([&] { return *asked >= count; }); };
    const auto local = port.addLocalMonitor(kKeys, [](const InputEvent& e) { return e; });
    EXPECT_EQ(locals, 1);
    std::vector<InputEvent> events;
    ASSERT_NE(port.addGlobalMonitor(kMouse | kKeys, [&](const InputEvent& e) { events.push_back(e); }), 0u);
    // A click on our window, then a drag that starts on it and ends elsewhere: our window's press grab
    // takes them all. The click elsewhere after them is the first the global half hears.
    click(150, 150);
    ASSERT_TRUE(answered(1));
    // Until the release is read, raw motion stays asked for, and the move below would be asked about too.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !motionSelected(); }));
    XTestFakeMotionEvent(client->display(), 0, 200, 200, CurrentTime);
    fakeButton(1, true);
    ASSERT_TRUE(answered(2));
    XTestFakeMotionEvent(client->display(), 0, 500, 50, CurrentTime);
    fakeButton(1, false);
    click(500, 60);
    ASSERT_TRUE(seen(events, 2));
    EXPECT_EQ(events[0].type, EventType::LeftMouseDown);
    EXPECT_EQ(std::make_pair(events[0].x, events[0].y), std::make_pair(500.0, 420.0));
    EXPECT_EQ(events[1].type, EventType::LeftMouseUp);
    events.clear();
    // Keys while our window has the keyboard are its own.
    X11KeyPoster keys(*client);
    *keyboard = true;
    keys.post(mackey::Escape, true, 0);
    keys.post(mackey::Escape, false, 0);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return *keysAsked >= 2; }));
    *keyboard = false;
    keys.post(mackey::Tab, true, 0);
    ASSERT_TRUE(seen(events, 1));
    EXPECT_EQ(events[0].keyCode, mackey::Tab);
    keys.post(mackey::Tab, false, 0);
    port.removeMonitor(local);
    EXPECT_EQ(locals, 0);
}

TEST_F(X11EventMonitors, MotionIsAskedForOnlyWhileADragMonitorsButtonIsHeld) {
    X11EventMonitorPort port(*backend);
    std::vector<InputEvent> buttons;
    const auto dragging =
        port.addGlobalMonitor(eventMaskFor(EventType::LeftMouseDragged), [](const InputEvent&) {});
    ASSERT_NE(dragging, 0u);
    const auto pressing =
        port.addGlobalMonitor(eventMaskFor(EventType::LeftMouseDown) | eventMaskFor(EventType::LeftMouseUp) |
                                  eventMaskFor(EventType::RightMouseDown),
                              [&](const InputEvent& e) { buttons.push_back(e); });
    ASSERT_NE(pressing, 0u);
    EXPECT_FALSE(motionSelected());
    fakeButton(3, true);
    ASSERT_TRUE(seen(buttons, 1));
    EXPECT_FALSE(motionSelected());
    fakeButton(3, false);
    fakeButton(1, true);
    ASSERT_TRUE(seen(buttons, 2));
    EXPECT_TRUE(motionSelected());
    fakeButton(1, false);
    ASSERT_TRUE(seen(buttons, 3));
    EXPECT_FALSE(motionSelected());
    // What is let go while no monitor listens is not left held for the next one: the button held when the
    // last monitor goes, released unheard, no longer asks for motion once a drag monitor comes again.
    fakeButton(1, true);
    ASSERT_TRUE(seen(buttons, 4));
    EXPECT_TRUE(motionSelected());
    port.removeMonitor(dragging);
    port.removeMonitor(pressing);
    // The round trip makes sure the server stopped sending before the button goes up.
    EXPECT_FALSE(motionSelected());
    fakeButton(1, false);
    ASSERT_NE(port.addGlobalMonitor(eventMaskFor(EventType::LeftMouseDragged), [](const InputEvent&) {}), 0u);
    EXPECT_FALSE(motionSelected());
    // A monitor of plain moves wants motion all the time.
    ASSERT_NE(port.addGlobalMonitor(eventMaskFor(EventType::MouseMoved), [](const InputEvent&) {}), 0u);
    EXPECT_TRUE(motionSelected());
}
