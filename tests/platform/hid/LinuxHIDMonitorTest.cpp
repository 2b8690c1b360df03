#include "platform/hid/linux/LinuxHIDMonitor.h"

#include "platform/foundation/Log.h"
#include "platform/hid/linux/HidrawInterface.h"
#include "platform/hid/linux/LinuxHIDManager.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "support/Unprivileged.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::HIDInterfaceRef;
using platform::HIDProperties;

HIDProperties node(std::string path, std::uint32_t page, std::uint32_t usage, std::string serial = "A") {
    return {page, usage, 0x248A, 0x60AB, 0x300, std::move(serial), std::move(path)};
}

struct Scripted {
    std::vector<HIDProperties> attached;
    std::vector<std::pair<bool, HIDInterfaceRef>> events; // (removal, interface)

    std::unique_ptr<platform::LinuxHIDMonitor> start(platform::RunLoop& loop) {
        return std::make_unique<platform::LinuxHIDMonitor>(
            loop, std::vector<platform::HIDMatch>{{0x248A, 0x60AB}},
            [this](const HIDInterfaceRef& i) { events.emplace_back(false, i); },
            [this](const HIDInterfaceRef& i) { events.emplace_back(true, i); },
            [this](const std::vector<platform::HIDMatch>&) { return attached; });
    }
};

TEST(LinuxHIDMonitor, OffersEachNodeOnceWithItsFirstCollectionAsPrimary) {
    platform::TestContext context;
    Scripted bus;
    bus.attached = {node("/dev/hidraw1", 0xFF91, 1), node("/dev/hidraw1", 1, 2), node("/dev/hidraw2", 1, 6)};
    auto monitor = bus.start(context.loop);
    context.loop.runUntilIdle();
    ASSERT_EQ(bus.events.size(), 2u);
    EXPECT_EQ(bus.events[0].second->properties().path, "/dev/hidraw1");
    EXPECT_EQ(bus.events[0].second->properties().primaryUsagePage, 0xFF91u);
    EXPECT_EQ(bus.events[1].second->properties().path, "/dev/hidraw2");

    monitor->rescan(); // nothing changed: nothing reported again
    context.loop.runUntilIdle();
    EXPECT_EQ(bus.events.size(), 2u);
}

TEST(LinuxHIDMonitor, RemovalHandsBackTheSameInterfaceAndAReusedNodeIsANewDevice) {
    platform::TestContext context;
    Scripted bus;
    bus.attached = {node("/dev/hidraw1", 0xFF91, 1, "A"), node("/dev/hidraw2", 0xFF91, 1, "B")};
    auto monitor = bus.start(context.loop);
    context.loop.runUntilIdle();
    ASSERT_EQ(bus.events.size(), 2u);
    const auto first = bus.events[0].second;
    const auto second = bus.events[1].second;

    // hidraw2 went away and another receiver took hidraw1's number between two looks.
    bus.attached = {node("/dev/hidraw1", 0xFF91, 1, "C")};
    monitor->rescan();
    context.loop.runUntilIdle();
    ASSERT_EQ(bus.events.size(), 5u);
    EXPECT_EQ(bus.events[2], std::make_pair(true, first));
    EXPECT_EQ(bus.events[3], std::make_pair(true, second));
    EXPECT_FALSE(bus.events[4].first);
    EXPECT_EQ(bus.events[4].second->properties().serialNumber, "C");
}

TEST(LinuxHIDMonitor, TheWatchRunsBeforeTheFirstListingAndAnEventForAListedNodeReportsNothingMore) {
    platform::TestContext context;
    std::vector<std::string> steps;
    std::function<void()> hotplugEvent;
    std::vector<HIDProperties> attached;
    std::vector<HIDInterfaceRef> matched;
    platform::LinuxHIDMonitor monitor(
        context.loop, {{0x248A, 0x60AB}}, [&](const HIDInterfaceRef& i) { matched.push_back(i); }, {},
        [&](const std::vector<platform::HIDMatch>&) {
            steps.push_back("list");
            return attached;
        },
        [&](std::function<void()> onChange) {
            steps.push_back("watch");
            hotplugEvent = std::move(onChange);
            // The receiver arrives after the watch is on and before the listing: both see it.
            attached = {node("/dev/hidraw3", 0xFF91, 1)};
            return std::unique_ptr<platform::UdevHidrawWatch>();
        });
    hotplugEvent();
    context.loop.runUntilIdle();
    EXPECT_EQ(steps, (std::vector<std::string>{"watch", "list", "list"}));
    EXPECT_EQ(matched.size(), 1u) << "the listing and the event report the receiver once";
}

TEST(LinuxHIDManager, OneListingIsFilteredByTheCatalogueIds) {
    const std::vector<platform::HIDMatch> catalogue = {{0x248A, 0x60AB}, {0x3151, 0x22AB}};
    struct Case {
        std::uint16_t vid, pid;
        bool wanted;
    };
    for (const Case c : {Case{0x248A, 0x60AB, true}, Case{0x3151, 0x22AB, true}, Case{0x248A, 0x22AB, false},
                         Case{0x046D, 0xC52B, false}})
        EXPECT_EQ(platform::LinuxHIDManager::matches(catalogue, c.vid, c.pid), c.wanted)
            << c.vid << ":" << c.pid;
    EXPECT_TRUE(platform::LinuxHIDManager::matches({{0x248A, 0}}, 0x248A, 0x1234)) << "0 stands for any";
    EXPECT_FALSE(platform::LinuxHIDManager::matches({}, 0x248A, 0x60AB));
}

TEST(LinuxHIDMonitor, ReportsQueuedBeforeDestructionAreNotDelivered) {
    platform::TestContext context;
    Scripted bus;
    bus.attached = {node("/dev/hidraw1", 0xFF91, 1)};
    auto monitor = bus.start(context.loop);
    monitor.reset();
    context.loop.runUntilIdle();
    EXPECT_TRUE(bus.events.empty());
}

TEST(HidrawInterface, AMissingNodeOpensAsNoDeviceWithALogLine) {
    platform::TestContext context;
    std::vector<std::string> lines;
    auto previous = platform::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    auto interface =
        std::make_shared<platform::HidrawInterface>(context.loop, node("/nonexistent/hidraw9", 1, 1));
    EXPECT_EQ(interface->open(), platform::hid_result::noDevice);
    EXPECT_FALSE(interface->isOpen());
    const std::uint8_t report[] = {0x0C};
    EXPECT_EQ(interface->setReport(platform::HIDReportType::output, report), platform::hid_result::notOpen);
    platform::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/hidraw9 (248A:60AB)"), std::string::npos) << lines[0];
}

TEST(HidrawInterface, AForbiddenNodeNamesTheMissingUdevRule) {
    const auto path = std::filesystem::temp_directory_path() / "sorvane-forbidden-hidraw";
    std::ofstream(path).put('x');
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto verdict = testsupport::runUnprivileged([&] {
        platform::TestContext context;
        platform::LogCapture log;
        auto interface = std::make_shared<platform::HidrawInterface>(context.loop, node(path.string(), 1, 1));
        return interface->open() == platform::hid_result::notPermitted && log.lines.size() == 1 &&
               log.contains("70-sorvane-receivers.rules");
    });
    std::filesystem::remove(path);
    EXPECT_EQ(verdict, "");
}

} // namespace
