#include "platform/input/x11/X11EventMonitorPort.h"

#include "platform/input/MacKeySpace.h"
#include "platform/input/x11/X11KeyPoster.h"
#include "support/XvfbFixture.h"

#include <X11/extensions/XTest.h>

using namespace platform;

namespace {

class X11EventMonitors : public XvfbFixture {
protected:
    bool seen(const std::vector<InputEvent>& events, std::size_t count) {
        return context.loop.pumpUntil([&] { return events.size() >= count; });
    }
    void fakeButton(unsigned button, bool press) {
        XTestFakeButtonEvent(client->display(), button, press ? True : False, CurrentTime);
        client->flush();
    }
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
    X11KeyPoster keys(*client);
    keys.post(mackey::V, true, macflag::Command);
    keys.post(mackey::V, false, 0);
    ASSERT_TRUE(seen(events, 4));
    const auto at = [&](std::size_t i) {
        return std::make_tuple(events[i].type, events[i].keyCode, events[i].modifierFlags);
    };
    EXPECT_EQ(at(0), std::make_tuple(EventType::FlagsChanged, std::uint16_t{0}, macflag::Control));
    EXPECT_EQ(at(1), std::make_tuple(EventType::KeyDown, mackey::V, macflag::Control));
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
    port.removeMonitor(token);
    X11KeyPoster keys(*client);
    keys.post(mackey::Escape, true, 0);
    keys.post(mackey::Escape, false, 0);
    ASSERT_TRUE(seen(kept, 2));
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(port.addLocalMonitor(kKeys, [](const InputEvent& e) { return e; }), 0u);
}
