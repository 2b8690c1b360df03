#include "platform/hid/FakeHIDManager.h"

#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

using platform::HIDInterfaceRef;

platform::HIDProperties receiver(std::uint16_t vid, std::uint16_t pid, std::string path) {
    return {0xFF91, 1, vid, pid, 0x300, "SN", std::move(path)};
}

struct Recorder {
    std::vector<std::pair<std::string, HIDInterfaceRef>> events;
    platform::HIDManager::InterfaceHandler matched() {
        return [this](const HIDInterfaceRef& i) { events.emplace_back("matched", i); };
    }
    platform::HIDManager::InterfaceHandler removed() {
        return [this](const HIDInterfaceRef& i) { events.emplace_back("removed", i); };
    }
};

TEST(FakeHIDManager, ReportsAttachedAndLaterInterfacesOfMatchingIdsOnTheLoop) {
    platform::TestContext context;
    platform::FakeHIDManager hid(context.loop);
    auto early = hid.plug(receiver(0x25BA, 0x24AB, "a"));
    hid.plug(receiver(0x1111, 0x2222, "other"));
    Recorder recorder;
    auto monitor = hid.startMonitor({{0x25BA, 0x24AB}}, recorder.matched(), recorder.removed());
    EXPECT_TRUE(recorder.events.empty()) << "callbacks come from the run loop, not from inside startMonitor";

    auto late = hid.plug(receiver(0x25BA, 0x24AB, "b"));
    hid.unplug(early);
    context.loop.runUntilIdle();

    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[0], std::make_pair(std::string("matched"), HIDInterfaceRef(early)));
    EXPECT_EQ(recorder.events[1], std::make_pair(std::string("matched"), HIDInterfaceRef(late)));
    EXPECT_EQ(recorder.events[2], std::make_pair(std::string("removed"), HIDInterfaceRef(early)));
    EXPECT_EQ(early->open(), platform::hid_result::noDevice);
}

TEST(FakeHIDManager, ADestroyedMonitorHearsNothingEvenOfEventsAlreadyQueued) {
    platform::TestContext context;
    platform::FakeHIDManager hid(context.loop);
    Recorder recorder;
    auto monitor = hid.startMonitor({{0x25BA, 0x24AB}}, recorder.matched(), recorder.removed());
    hid.plug(receiver(0x25BA, 0x24AB, "a"));
    monitor.reset();
    context.loop.runUntilIdle();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(hid.liveMonitors(), 0);
}

TEST(FakeHIDManager, AMonitorMayBeDestroyedInsideItsOwnCallback) {
    platform::TestContext context;
    platform::FakeHIDManager hid(context.loop);
    std::unique_ptr<platform::HIDMonitor> monitor;
    int calls = 0;
    monitor = hid.startMonitor(
        {{0x25BA, 0x24AB}},
        [&](const HIDInterfaceRef&) {
            ++calls;
            monitor.reset();
        },
        nullptr);
    hid.plug(receiver(0x25BA, 0x24AB, "a"));
    hid.plug(receiver(0x25BA, 0x24AB, "b"));
    context.loop.runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST(FakeHIDInterface, DeliversInputReportsOnlyWithinTheOpenSessionTheyWereSentIn) {
    platform::TestContext context;
    platform::FakeHIDManager hid(context.loop);
    auto interface = hid.plug(receiver(0x25BA, 0x24AB, "a"));
    std::vector<std::vector<std::uint8_t>> received;
    interface->setInputReportHandler(
        [&](std::span<const std::uint8_t> r) { received.emplace_back(r.begin(), r.end()); });

    interface->sendInputReport({0x01}); // closed: dropped
    ASSERT_EQ(interface->open(), platform::hid_result::success);
    interface->sendInputReport({0x02});
    context.loop.runUntilIdle();
    interface->sendInputReport({0x03}); // sent, then the interface closes and opens again
    interface->close();
    ASSERT_EQ(interface->open(), platform::hid_result::success);
    context.loop.runUntilIdle();

    EXPECT_EQ(received, (std::vector<std::vector<std::uint8_t>>{{0x02}}));
}

TEST(FakeHIDInterface, RecordsWritesWithTheirTimeAndFailsOnRequest) {
    platform::TestContext context;
    platform::FakeHIDManager hid(context.loop);
    auto interface = hid.plug(receiver(0x25BA, 0x24AB, "a"));
    const std::uint8_t report[] = {0x0D, 0xA5};
    EXPECT_EQ(interface->setReport(platform::HIDReportType::output, report), platform::hid_result::notOpen);

    interface->failOpens(2);
    EXPECT_EQ(interface->open(), platform::hid_result::notPermitted);
    EXPECT_EQ(interface->open(), platform::hid_result::notPermitted);
    EXPECT_EQ(interface->open(), platform::hid_result::success);
    context.loop.advance(0.25);
    EXPECT_EQ(interface->setReport(platform::HIDReportType::output, report), platform::hid_result::success);
    interface->failWrites(platform::hid_result::error);
    EXPECT_EQ(interface->setReport(platform::HIDReportType::output, report), platform::hid_result::error);

    ASSERT_EQ(interface->written().size(), 1u);
    EXPECT_EQ(interface->written()[0].bytes, (std::vector<std::uint8_t>{0x0D, 0xA5}));
    EXPECT_DOUBLE_EQ(interface->written()[0].at - context.loop.now(), 0.0);
    EXPECT_EQ(interface->openAttempts(), 3);
}

} // namespace
