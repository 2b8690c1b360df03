#include "platform/input/FakeEventMonitorPort.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::EventType;
using platform::InputEvent;

const platform::EventMask kKeys =
    platform::eventMaskFor(EventType::KeyDown) | platform::eventMaskFor(EventType::KeyUp);

TEST(FakeEventMonitorPort, LocalMonitorsChainInOrderAndMaySwallow) {
    platform::FakeEventMonitorPort port;
    std::string order;
    port.addLocalMonitor(kKeys, [&](const InputEvent& event) {
        order += "1";
        InputEvent changed = event;
        changed.keyCode = 9;
        return std::optional(changed);
    });
    port.addLocalMonitor(kKeys, [&](const InputEvent& event) -> std::optional<InputEvent> {
        order += "2";
        if (event.type == EventType::KeyUp) return std::nullopt;
        return event;
    });
    auto down = port.sendLocal({EventType::KeyDown, 0, 0, 0, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->keyCode, 9);
    EXPECT_FALSE(port.sendLocal({EventType::KeyUp, 0, 0, 0, 0})) << "swallowed";
    EXPECT_TRUE(port.sendLocal({EventType::LeftMouseDown, 0, 0, 0, 0})) << "outside the mask: untouched";
    EXPECT_EQ(order, "1212");
}

TEST(FakeEventMonitorPort, RemovingFromInsideAHandlerSkipsTheRemovedOne) {
    platform::FakeEventMonitorPort port;
    std::string order;
    platform::EventMonitorToken second = 0;
    platform::EventMonitorToken first = port.addGlobalMonitor(kKeys, [&](const InputEvent&) {
        order += "1";
        port.removeMonitor(first);
        port.removeMonitor(second);
    });
    second = port.addGlobalMonitor(kKeys, [&](const InputEvent&) { order += "2"; });
    port.addGlobalMonitor(kKeys, [&](const InputEvent&) { order += "3"; });
    port.sendGlobal({EventType::KeyDown, 0, 0, 0, 0});
    port.sendGlobal({EventType::KeyDown, 0, 0, 0, 0});
    EXPECT_EQ(order, "133");
    EXPECT_EQ(port.globalCount(), 1u);
}

} // namespace
