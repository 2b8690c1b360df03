#include "platform/hid/linux/HidrawReader.h"

#include "platform/foundation/Log.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A sequenced-packet socket pair keeps report boundaries, as a hidraw node does.
struct FakeNode {
    int device = -1; // the end the reader blocks on
    int peer = -1;   // the end the test writes reports into
    FakeNode() {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0) {
            device = fds[0];
            peer = fds[1];
        }
    }
    ~FakeNode() {
        if (device >= 0) close(device);
        if (peer >= 0) close(peer);
    }
    void send(std::vector<std::uint8_t> report) const {
        ASSERT_EQ(write(peer, report.data(), report.size()), static_cast<ssize_t>(report.size()));
    }
};

TEST(HidrawReader, HandsOverEachReportWholeAndInOrder) {
    platform::TestContext context;
    FakeNode node;
    ASSERT_GE(node.device, 0);
    // The reader thread posts, as the interface does, so the test only reads on the main thread.
    std::vector<std::vector<std::uint8_t>> reports;
    platform::HidrawReader reader(node.device, "node", [&](std::vector<std::uint8_t> r) {
        context.loop.post([&reports, r = std::move(r)] { reports.push_back(r); });
    });
    node.send({0x0D, 0xA5, 0x4D});
    node.send(std::vector<std::uint8_t>(64, 0x11));
    node.send({0x1B});
    ASSERT_TRUE(context.loop.pumpUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports[0], (std::vector<std::uint8_t>{0x0D, 0xA5, 0x4D}));
    EXPECT_EQ(reports[1].size(), 64u);
    EXPECT_EQ(reports[2], (std::vector<std::uint8_t>{0x1B}));
}

TEST(HidrawReader, DestructionWakesAReaderBlockedOnASilentNode) {
    FakeNode node;
    ASSERT_GE(node.device, 0);
    int reports = 0;
    {
        platform::HidrawReader reader(node.device, "node", [&](std::vector<std::uint8_t>) { ++reports; });
    } // must return: the stop signal wakes the blocked poll, then the thread is joined
    EXPECT_EQ(reports, 0);
}

TEST(HidrawReader, ANodeThatGoesAwayEndsTheReaderWithALogLine) {
    platform::TestContext context;
    std::vector<std::string> lines;
    auto previous = platform::Log::setSink(
        [&](const std::string& line) { context.loop.post([&lines, line] { lines.push_back(line); }); });
    {
        FakeNode node;
        ASSERT_GE(node.device, 0);
        platform::HidrawReader reader(node.device, "/dev/hidraw7", [](std::vector<std::uint8_t>) {});
        close(node.peer);
        node.peer = -1;
        EXPECT_TRUE(context.loop.pumpUntil([&] { return !lines.empty(); }));
    }
    platform::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/dev/hidraw7"), std::string::npos) << lines[0];
}

} // namespace
