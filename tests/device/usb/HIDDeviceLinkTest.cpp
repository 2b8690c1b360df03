/*
 * Checks how the link finds, holds, opens and lets go of a receiver, with simulated receivers
 * whose interfaces are given as pairs of usage page and usage. Plugging one makes the monitor
 * offer its interfaces to the link, which holds at most one at a time and sets the shared user,
 * item and command state from it. Removal or a restart of the monitor goes the other way and has
 * to leave that state consistent. The run loop's time is simulated, so retries and delayed
 * requests happen only when a test settles or advances the loop.
 */
#include "ReceiverTestBed.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using receivertest::TestBed;

bool logged(const TestBed& bed, const std::string& text) {
    return std::any_of(bed.logLines.begin(), bed.logLines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(HIDDeviceLink, OnlyTheProtocolInterfaceOfAReceiverIsHeld) {
    TestBed bed;
    bed.start();
    // The first two interfaces are the standard keyboard and mouse usages. The link has to pass
    // over them and hold the vendor page 0xFF91, which comes last.
    auto& receiver = bed.plug({0x25BA, 0x24AB, 0x100, "S", {{0x01, 0x06}, {0x01, 0x02}, {0xFF91, 0x33}}});
    EXPECT_EQ(bed.link().deviceRef(), receiver.interfaceRef(2));
    EXPECT_FALSE(receiver.interface(0).isOpen());
    EXPECT_FALSE(receiver.interface(1).isOpen());
    EXPECT_TRUE(receiver.interface(2).isOpen());
}

TEST(HIDDeviceLink, AnInterfaceThatMarksTheMouseConnectedKeepsLaterInterfacesOut) {
    TestBed bed;
    bed.start();
    // Opening 3151:11AB marks the mouse connected at once. That closes the choice, so the 0x0C
    // interface stays held although a vendor interface follows it.
    auto& receiver = bed.plug({0x3151, 0x11AB, 0x100, "S", {{0x0C, 0x01}, {0xFF91, 0x01}}});
    EXPECT_EQ(bed.link().deviceRef(), receiver.interfaceRef(0));
    EXPECT_TRUE(bed.user().mouseIsConnect());
    EXPECT_FALSE(receiver.interface(1).hasInputReportHandler());
}

TEST(HIDDeviceLink, ALaterInterfaceReplacesTheHeldOneOnlyAfterClosingIt) {
    TestBed bed;
    bed.start();
    // 3151:10AB does not mark the mouse connected when opened, so the choice stays open and the
    // second acceptable interface takes over. The first must end up closed and without a handler,
    // or its reports would still reach the link.
    auto& receiver = bed.plug({0x3151, 0x10AB, 0x100, "S", {{0xFF91, 0x01}, {0xFFEF, 0x02}}});
    EXPECT_EQ(bed.link().deviceRef(), receiver.interfaceRef(1));
    EXPECT_FALSE(receiver.interface(0).isOpen());
    EXPECT_FALSE(receiver.interface(0).hasInputReportHandler());
    EXPECT_TRUE(receiver.interface(1).isOpen());
}

TEST(HIDDeviceLink, UnpluggingAReceiverOfFourInterfacesAnnouncesOnceAndClearsTheFlags) {
    TestBed bed;
    bed.start();
    auto& receiver =
        bed.plug({0x248A, 0x61AB, 0x300, "S", {{0x01, 0x02}, {0x01, 0x06}, {0x0C, 0x01}, {0xFF91, 1}}});
    ASSERT_TRUE(bed.user().usbConnect());
    // Set by hand so that finding it false after the removal proves a reset.
    bed.commands.setIsStartVoice(true);
    // Drops the notifications of the insertion. The removal of four interfaces must then leave
    // exactly one.
    bed.notifications.clear();
    receiver.unplug();
    bed.settle();

    EXPECT_EQ(bed.notifications, std::vector<std::string>{"kUSBRemoveNotification"});
    EXPECT_EQ(bed.user().chipPlan(), 0);
    EXPECT_FALSE(bed.user().usbInsert());
    EXPECT_FALSE(bed.user().usbConnect());
    EXPECT_FALSE(bed.user().mouseIsConnect());
    EXPECT_FALSE(bed.user().isSupportKeySetting());
    EXPECT_FALSE(bed.commands.isStartVoice());
    EXPECT_FALSE(bed.commands.isPolling());
    EXPECT_EQ(bed.link().currentVid(), 0);
    EXPECT_EQ(bed.link().currentPid(), 0);
    EXPECT_FALSE(bed.link().deviceRef());
    EXPECT_FALSE(bed.link().isLength33());
    EXPECT_EQ(bed.simulator.hid().liveMonitors(), 1) << "a fresh monitor watches for the next receiver";
    EXPECT_TRUE(logged(bed, "接收器拔出"));
}

TEST(HIDDeviceLink, UnpluggingASecondIdenticalReceiverKeepsTheFirst) {
    TestBed bed;
    bed.start();
    auto& first = bed.plug({0x3151, 0x11AB, 0x100, "A", {{0x0C, 0x01}}});
    // Same vendor and product number as the first, so the link can tell them apart only by the
    // interface it holds, not by those numbers.
    auto& second = bed.plug({0x3151, 0x11AB, 0x200, "B", {{0x0C, 0x01}}});
    ASSERT_EQ(bed.link().deviceRef(), first.interfaceRef(0));
    bed.notifications.clear();
    second.unplug();
    bed.settle();
    EXPECT_TRUE(bed.notifications.empty());
    EXPECT_EQ(bed.link().deviceRef(), first.interfaceRef(0));
    EXPECT_TRUE(bed.user().usbConnect());
    EXPECT_EQ(bed.user().chipPlan(), 4);
    EXPECT_EQ(bed.item().dongleVersion(), "2.00") << "the one thing a foreign removal changes";

    // The removal of the held receiver is still recognised after the foreign one was ignored.
    first.unplug();
    bed.settle();
    EXPECT_EQ(bed.notifications, std::vector<std::string>{"kUSBRemoveNotification"});
}

TEST(HIDDeviceLink, AReceiverPluggedDuringBluetoothIsTakenUpWhenThatLinkEnds) {
    TestBed bed;
    bed.start();
    bed.user().setBleConnect(true);
    auto& receiver = bed.plug({0x25BA, 0x24AB, 0x105, "S", {{0xFF91, 1}}});
    EXPECT_FALSE(bed.link().deviceRef());
    EXPECT_FALSE(bed.user().usbInsert());
    // The version is recorded even though the interface is not taken while Bluetooth is connected:
    // 0x105 reads "1.05".
    EXPECT_EQ(bed.item().dongleVersion(), "1.05");

    bed.user().setBleConnect(false);
    // No new plug event comes for a receiver that is already there. Opening restarts the monitor,
    // which offers the receiver again.
    bed.link().openHIDDevice();
    bed.settle();
    EXPECT_EQ(bed.link().deviceRef(), receiver.interfaceRef(0));
    EXPECT_TRUE(bed.user().usbConnect());
    EXPECT_EQ(bed.simulator.hid().liveMonitors(), 1) << "the restarted monitor replaces the earlier one";
}

TEST(HIDDeviceLink, OpensAreRetriedTwentyTimesThenGivenUpWithOneLogLine) {
    struct Case {
        int failures;
        std::int32_t code;
        int attempts;
        bool opened;
        std::int64_t counterAfter;
        int giveUps;
    };
    const auto error = platform::hid_result::error;
    // Without the udev rule every retry would be refused alike: the first refusal ends the attempts.
    const auto refused = platform::hid_result::notPermitted;
    // One first attempt and 20 retries make 21. With 20 failures the last attempt succeeds and the
    // counter stays at 20; with 21 or 40 the link gives up, logs one line and sets the counter
    // back to 0. A refusal ends after a single attempt, without that line.
    for (const Case& c : {Case{20, error, 21, true, 20, 0}, Case{21, error, 21, false, 0, 1},
                          Case{40, error, 21, false, 0, 1}, Case{40, refused, 1, false, 0, 0}}) {
        TestBed bed;
        bed.start();
        // Plugged through the simulator directly, since the failures must be in place before the
        // loop runs the first open.
        auto& receiver = bed.simulator.plugReceiver({0x25BA, 0x24AB, 0x100, "S", {{0xFF91, 1}}});
        receiver.interface(0).failOpens(c.failures, c.code);
        bed.settle();
        EXPECT_EQ(receiver.interface(0).openAttempts(), c.attempts) << c.failures;
        EXPECT_EQ(receiver.interface(0).isOpen(), c.opened);
        EXPECT_EQ(bed.user().usbConnect(), c.opened);
        EXPECT_EQ(bed.link().openHandleNum(), c.counterAfter);
        EXPECT_EQ(bed.link().deviceRef(), receiver.interfaceRef(0)) << "held, if unopened";
        const auto giveUps =
            std::count_if(bed.logLines.begin(), bed.logLines.end(), [](const std::string& l) {
                return l.find("could not be opened after 20 retries") != std::string::npos;
            });
        EXPECT_EQ(giveUps, c.giveUps);
        EXPECT_EQ(bed.notifications.empty(), !c.opened);
    }
}

TEST(HIDDeviceLink, EachOpenAsksForTheDeviceInformationOneSecondLater) {
    TestBed bed;
    bed.start();
    auto& receiver = bed.plug({0x248A, 0x61AB, 0x100, "S", {{0xFF91, 1}}}); // chip plan 6, mouse connected
    const double opened = bed.context.loop.now();
    bed.context.loop.advance(0.5);
    // A second open half a second after the first does not cancel the request still waiting. Both
    // opens get their own pair of reports: at 1.0 and 1.05 s, then at 1.5 and 1.55 s.
    bed.link().openHIDDevice();
    bed.context.loop.advance(2.0);

    std::vector<std::pair<double, std::string>> sent;
    for (const auto& r : receiver.writtenReports())
        sent.emplace_back(r.at - opened, receivertest::hex(r.bytes));
    const std::string info = receivertest::padded("0C4D04614C", 21);
    const std::string closePopUp = receivertest::padded("0C4D04674C", 21);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], std::make_pair(1.0, info));
    EXPECT_EQ(sent[1].second, closePopUp);
    EXPECT_NEAR(sent[1].first, 1.05, 1e-9);
    EXPECT_EQ(sent[2], std::make_pair(1.5, info));
    EXPECT_NEAR(sent[3].first, 1.55, 1e-9);
}

TEST(HIDDeviceLink, OnlyTheHeldInterfaceReportsReachTheDecodingAndEmptyOnesAreDropped) {
    TestBed bed;
    // The recording link must take the shared place before the bed starts, so that the monitor
    // delivers to it.
    auto& link = bed.context.setShared<HIDDevice>(std::make_unique<receivertest::RecordingLink>());
    bed.start();
    auto& receiver = bed.plug({0x3151, 0x10AB, 0x100, "S", {{0xFF91, 1}, {0x01, 0x02}}});
    // Opened by hand, so that a closed interface cannot be the reason why its report is missing
    // from the record.
    receiver.interface(1).open();
    receiver.sendInputReport(0, {0x0C, 0x10, 0x2F});
    receiver.sendInputReport(1, {0x0C, 0x99});
    receiver.sendInputReport(0, {});
    bed.settle();
    EXPECT_EQ(link.reports, (std::vector<std::vector<std::uint8_t>>{{0x0C, 0x10, 0x2F}}));
    EXPECT_TRUE(logged(bed, "dropped an empty input report"));
}

TEST(HIDDeviceLink, WithoutAHIDPortTheMonitorSaysSoAndNothingBreaks) {
    platform::TestContext context;
    std::vector<std::string> lines;
    auto previous = platform::Log::setSink([&](const std::string& l) { lines.push_back(l); });
    HIDDevice::sharedManager().startMonitor();
    // The sink refers to the local lines, so the earlier one goes back before they leave scope and
    // before the checks can log anything.
    platform::Log::setSink(previous);
    EXPECT_FALSE(HIDDevice::sharedManager().hasManager());
    ASSERT_EQ(lines.size(), 1u);
}

} // namespace
