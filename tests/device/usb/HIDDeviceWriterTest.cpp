/*
 * Drives HIDDevice's send queue against a simulated receiver and checks what gets written: the
 * length a frame is cut or padded to, the 50 ms spacing, the order, and what becomes of waiting
 * frames when a write, an open or the receiver fails. The tests hand frames to sendData or
 * hidRequestSendCommand, advance the loop's clock so that the queue drains, and read the result
 * from the simulator's record of written reports. WriterBed supplies the opened receiver and
 * counts times from the moment it was ready.
 */
#include "ReceiverTestBed.h"

#include <gtest/gtest.h>

namespace {

using receivertest::TestBed;
using Bytes = std::vector<std::uint8_t>;

// A bed with a chip-plan-1 receiver open and nothing written yet.
struct WriterBed : TestBed {
    devicesim::SimulatedReceiver* receiver = nullptr;
    double opened = 0;
    WriterBed() {
        start();
        receiver = &plug({0x25BA, 0x24AB, 0x100, "S", {{0xFF91, 1}}});
        // Read after plug has settled, so a frame written at once shows up in sent() at 0.0.
        opened = context.loop.now();
    }
    std::vector<std::pair<double, Bytes>> sent() const {
        std::vector<std::pair<double, Bytes>> out;
        for (const auto& r : receiver->writtenReports())
            out.emplace_back(r.at - opened, r.bytes);
        return out;
    }
};

// The default size is longer than the lengths expected here, so the writer has to cut the frame.
// `head` must not be longer than `size`: std::copy does not check.
Bytes frame(std::initializer_list<std::uint8_t> head, std::size_t size = 256) {
    Bytes bytes(size, 0);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

TEST(HIDDeviceWriter, ReportLengthByChipFamilyKindAndFrame) {
    struct Case {
        std::int64_t plan;
        std::uint64_t kind;
        bool length33;
        std::uint8_t first, second;
        std::size_t length;
    };
    // The opening bytes can outrank plan and kind: plan 4 sends 21 bytes for 0C 05 but 5 for 1B
    // A5, and 1B A5 stays at 5 for kind 5, which otherwise gives 8. Plan 6 grows from 21 to 33
    // through either the flag or kind 2.
    const Case cases[] = {
        {1, 1, false, 0x0D, 0x14, 16}, {2, 1, false, 0x0D, 0xA5, 64}, {3, 1, false, 0x0F, 0x05, 24},
        {4, 1, false, 0x0C, 0x05, 21}, {4, 1, false, 0x1B, 0xA5, 5},  {6, 1, false, 0x0C, 0x4D, 21},
        {6, 1, true, 0x0C, 0x4D, 33},  {6, 2, false, 0x0C, 0x4D, 33}, {7, 1, false, 0xA6, 0x03, 21},
        {0, 1, false, 0x0C, 0x4D, 64}, {5, 1, false, 0x4D, 0x04, 64}, {0, 5, false, 0x4D, 0x04, 8},
        {2, 5, false, 0x0D, 0xA5, 8},  {2, 5, false, 0x1B, 0xA5, 5},
    };
    for (const auto& c : cases) {
        // A new bed per row leaves no gap running from an earlier frame, so the report is written
        // without advancing the clock.
        WriterBed bed;
        bed.user().setChipPlan(c.plan);
        bed.item().setDeviceType(c.kind);
        bed.link().setIsLength33(c.length33);
        const Bytes f = frame({c.first, c.second, 0x77});
        ASSERT_EQ(bed.link().sendData(f), platform::hid_result::success);
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, Bytes(f.begin(), f.begin() + c.length))
            << "plan " << c.plan << " kind " << c.kind << " first " << int(c.first);
    }
}

TEST(HIDDeviceWriter, AShortFrameIsPaddedWithZerosNeverReadPastItsEnd) {
    WriterBed bed;
    // Chip plan 1 sends 16 bytes for this start, so 14 zeros must follow the two bytes given.
    const Bytes shortFrame = {0x0D, 0x14};
    ASSERT_EQ(bed.link().sendData(shortFrame), platform::hid_result::success);
    EXPECT_EQ(bed.sent().at(0).second, frame({0x0D, 0x14}, 16));
}

TEST(HIDDeviceWriter, FramesHandedInTogetherGoOutFiftyMillisecondsApartInOrder) {
    WriterBed bed;
    bed.link().sendData(frame({0x01}));
    bed.context.loop.advance(0.004);
    bed.link().sendData(frame({0x02}));
    bed.context.loop.advance(0.006);
    bed.link().sendData(frame({0x03}));
    // Frame 1 left at once and is no longer counted; 2 and 3 wait for their turn.
    EXPECT_EQ(bed.link().commandArr().size(), 2u);
    bed.context.loop.advance(0.5); // before the device-info request of the open

    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 3u);
    // Slots are counted from the previous write, not from the hand-in: frame 3 came at 10 ms and
    // leaves at 100 ms.
    const double at[] = {0.0, 0.05, 0.10};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(sent[i].first, at[i], 1e-9) << i;
        EXPECT_EQ(sent[i].second[0], i + 1);
    }
    EXPECT_FALSE(bed.link().isSendingData());
}

TEST(HIDDeviceWriter, EqualFramesQueuedInOneGapGoOutOnce) {
    WriterBed bed;
    bed.link().sendData(frame({0x01}));
    bed.link().sendData(frame({0x02}));
    bed.link().sendData(frame({0x03}));
    // Frame 2 is still waiting here, so the second copy is dropped and the first keeps its place
    // ahead of 3.
    bed.link().sendData(frame({0x02}));
    bed.context.loop.advance(0.5); // before the device-info request of the open
    std::vector<int> firsts;
    for (const auto& [at, bytes] : bed.sent())
        firsts.push_back(bytes[0]);
    EXPECT_EQ(firsts, (std::vector<int>{1, 2, 3}));
}

TEST(HIDDeviceWriter, WithoutAReceiverTheFrameIsRefusedAndTheCompletionHearsSo) {
    TestBed bed;
    bed.start();
    EXPECT_EQ(bed.link().sendData(frame({0x0D})), platform::hid_result::noDevice);
    std::vector<std::pair<bool, std::string>> completions;
    bed.link().hidRequestSendCommand(
        frame({0x0D}), [&](bool ok, const std::string& text) { completions.emplace_back(ok, text); });
    // No loop step lies between call and check, so the completion must run inside the call.
    EXPECT_EQ(completions, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
    EXPECT_TRUE(bed.link().commandArr().empty());
}

TEST(HIDDeviceWriter, AnAcceptedFrameResetsThePressCodeOnlyWhenACompletionWasGiven) {
    WriterBed bed;
    bed.link().setPressType(33);
    bed.link().hidRequestSendCommand(frame({0x01}), nullptr);
    EXPECT_EQ(bed.link().pressType(), 33);
    bool heard = false;
    // Queued behind the first frame, not yet written: accepted all the same.
    bed.link().hidRequestSendCommand(frame({0x02}),
                                     [&](bool ok, const std::string& text) { heard = ok && text.empty(); });
    EXPECT_TRUE(heard);
    EXPECT_EQ(bed.link().pressType(), 0);
    // Only the first frame is written, as the clock has not moved; the completion therefore
    // reports acceptance, not the write.
    EXPECT_EQ(bed.sent().size(), 1u);
}

TEST(HIDDeviceWriter, AFailedWriteIsLoggedAndStillTakesItsGap) {
    WriterBed bed;
    bed.receiver->interface(0).failWrites(platform::hid_result::error);
    EXPECT_EQ(bed.link().sendData(frame({0x01})), platform::hid_result::success) << "accepted for writing";
    EXPECT_TRUE(bed.link().isSendingData());
    bed.settle();
    EXPECT_EQ(receivertest::count(bed.logLines, "a report to the receiver could not be written: " +
                                                    std::to_string(platform::hid_result::error)),
              1u);
    bed.receiver->interface(0).failWrites(platform::hid_result::success);
    bed.link().sendData(frame({0x02}));
    // 49 ms after the failed write frame 2 must still wait; the last millisecond completes the 50
    // ms gap.
    bed.context.loop.advance(0.049);
    EXPECT_TRUE(bed.sent().empty());
    bed.context.loop.advance(0.001);
    ASSERT_EQ(bed.sent().size(), 1u);
    EXPECT_EQ(bed.sent()[0].second[0], 0x02);
}

TEST(HIDDeviceWriter, AQueuedFrameThatCannotStartDoesNotStrandTheOnesBehindIt) {
    WriterBed bed;
    bed.link().sendData(frame({0x01}));
    bed.link().sendData(frame({0x02}));
    bed.link().sendData(frame({0x03}));
    // With the interface closed, the writer has to open it again at 50 ms. That open fails, frame
    // 2 is lost, and frame 3 is written in the same slot instead of a gap later.
    bed.receiver->interface(0).close();
    bed.receiver->interface(0).failOpens(1); // the open before frame 2 fails
    bed.context.loop.advance(0.5);           // before the device-info request of the open
    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].second[0], 0x03);
    EXPECT_NEAR(sent[1].first, 0.05, 1e-9);
}

TEST(HIDDeviceWriter, RemovalWhileFramesWaitDropsThemSoTheNextReceiverNeverGetsThem) {
    WriterBed bed;
    bed.link().sendData(frame({0x01}));
    bed.link().sendData(frame({0x02}));
    bed.link().sendData(frame({0x03}));
    // Frame 1 is out by now, while 2 and 3 are inside the gap and still queued.
    bed.context.loop.advance(0.01);
    bed.receiver->unplug();
    bed.settle();
    EXPECT_TRUE(bed.link().commandArr().empty());
    EXPECT_FALSE(bed.link().isSendingData());

    auto& next = bed.plug({0x248A, 0x60AB, 0x100, "T", {{0xFF91, 1}}});
    ASSERT_EQ(bed.link().deviceRef(), next.interfaceRef(0));
    const double plugged = bed.context.loop.now();
    bed.link().sendData(frame({0x0C, 0x4D}));
    bed.context.loop.advance(0.5);
    const auto reports = next.writtenReports();
    ASSERT_EQ(reports.size(), 1u) << "only the new frame; the old receiver's queue is gone";
    EXPECT_EQ(reports[0].at, plugged) << "no gap left over from the old receiver";
    EXPECT_EQ(reports[0].bytes.size(), 21u);
    EXPECT_EQ(bed.sent().size(), 1u) << "the old receiver got only the frame written before it went away";
}

TEST(HIDDeviceWriter, AStalledReceiverHoldsUpItsReportsButNotTheAppAndTheOrderStays) {
    WriterBed bed;
    auto& node = bed.receiver->interface(0);
    node.holdWrites(); // every write now blocks on the interface's writer thread
    bool accepted = false;
    bed.link().hidRequestSendCommand(frame({0x01}), [&](bool ok, const std::string&) { accepted = ok; });
    bed.link().sendData(frame({0x02}));
    bed.link().sendData(frame({0x03}));
    EXPECT_TRUE(accepted) << "the caller hears at once, while the write is still blocked";
    bed.context.loop.advance(0.2); // the main loop runs on: the gaps pass, every frame is handed over
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_TRUE(bed.link().commandArr().empty());

    node.releaseWrites();
    // The released writes finish on the writer thread, so the test pumps until all three are
    // recorded, with a limit, rather than only advancing the clock.
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return node.written().size() == 3; }, 5.0));
    std::vector<int> firsts;
    for (const auto& [at, bytes] : bed.sent())
        firsts.push_back(bytes[0]);
    EXPECT_EQ(firsts, (std::vector<int>{1, 2, 3}));
}

} // namespace
