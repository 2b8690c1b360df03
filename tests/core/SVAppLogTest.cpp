/*
 * Writes entries through SVToolManager::writeLog and compares the day files they leave in the Log
 * folder with exact text. The fixture pins the time zone and takes clock, paths and system details
 * from a TestContext, so that file names, stamps and header are known in advance. SVAppLog is
 * drained before a result is looked at, because writeLog may return before its entry is on disk.
 */
#include "core/SVAppLog.h"

#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/FixedSystemInfo.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/ManualRunLoop.h"
#include "support/ScopedTimeZone.h"
#include "support/TestContext.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// 1'700'000'000 is 2023-11-15 06:13:20 in UTC+8.
class SVAppLogTest : public ::testing::Test {
protected:
    std::string read(const std::string& name) {
        // Without the drain, entries still waiting in the log would be missing from the text read
        // here.
        SVAppLog::sharedInstance().drain();
        bool ok = false;
        return platform::readWholeFile(folder + "/" + name, ok);
    }

    // POSIX zones count westwards, so CST-8 lies eight hours east of UTC. The order of the members
    // matters: folder is built from context and has to follow it.
    platform::ScopedTimeZone zone{"CST-8"};
    platform::TestContext context;
    std::string folder = context.paths().documents() + "/Log";
    // The header ends in an empty line, and an ordinary entry starts with a line feed of its own.
    // That is why the expected texts join the two with one more "\n".
    const std::string header = "hostName:Test Computer\nmacAdress:enp3s0_0a1b2c3d4e5f\n"
                               "systemVersion:Debian GNU/Linux 12 (bookworm); Linux 6.1.0-test\n\n";
};

TEST_F(SVAppLogTest, FirstEntryOfADayWritesTheHeaderThenTheEntry) {
    SVToolManager::writeLog("hello");
    SVToolManager::writeLog("second");
    EXPECT_EQ(read("2023-11-15_log.txt"), header + "\n2023-11-15 06:13:20hello\n2023-11-15 06:13:20second");
}

TEST_F(SVAppLogTest, MessagesOfLineFeedsOnlyAreWrittenVerbatim) {
    struct Case {
        std::string message;
        std::string body;
    };
    // A message made up of line feeds gets no stamp, and an empty one leaves the bare header. One
    // other character is enough for a stamp, which is put once in front of the whole message:
    // "a\nb" has none before b.
    const Case cases[] = {
        {"\n\n", "\n\n"},
        {"", ""},
        {"a\nb", "\n2023-11-15 06:13:20a\nb"},
        {"\nx", "\n2023-11-15 06:13:20\nx"},
    };
    for (const Case& c : cases) {
        // Every case starts without a file, so the header is due again although the day stays the
        // same.
        fs::remove_all(folder);
        SVToolManager::writeLog(c.message);
        EXPECT_EQ(read("2023-11-15_log.txt"), header + c.body) << c.message;
    }
}

TEST_F(SVAppLogTest, ANewLocalDayStartsANewFile) {
    // From 06:13:20 to 23:59:59 is 17 h 46 min 39 s, or 63'999 s. The one second added below
    // reaches local midnight, while in UTC the date does not change.
    context.loop.advance(63'999);
    SVToolManager::writeLog("late");
    context.loop.advance(1);
    SVToolManager::writeLog("early");
    EXPECT_EQ(read("2023-11-15_log.txt"), header + "\n2023-11-15 23:59:59late");
    EXPECT_EQ(read("2023-11-16_log.txt"), header + "\n2023-11-16 00:00:00early");
}

TEST_F(SVAppLogTest, AFileNamedLogDropsEntries) {
    // A plain file takes the folder's path, so there is no place for a day file. The entry is
    // given up and the file keeps its content.
    platform::writeFileAtomically(folder, "not a folder");
    SVToolManager::writeLog("dropped");
    SVAppLog::sharedInstance().drain();
    EXPECT_TRUE(fs::is_regular_file(folder));
    bool ok = false;
    EXPECT_EQ(platform::readWholeFile(folder, ok), "not a folder");
}

TEST_F(SVAppLogTest, SecretsAreMaskedBeforeTheyReachTheFile) {
    SVToolManager::writeLog(
        "request http://api.example.com/api/login?phone=1&password=hunter2&token=abc&sign=f00");
    const std::string text = read("2023-11-15_log.txt");
    EXPECT_NE(text.find("?phone=1&password=***&token=***&sign=***"), std::string::npos) << text;
    // Searches the whole file, so a second, unmasked copy elsewhere would be noticed too.
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
}

TEST_F(SVAppLogTest, EightThreadsWriteWholeLinesAndOneHeader) {
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                SVToolManager::writeLog("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& w : writers)
        w.join();
    const std::string text = read("2023-11-15_log.txt");
    ASSERT_EQ(text.substr(0, header.size()), header);
    // Skips the header and the line feed that opens the first entry; otherwise getline would
    // return an empty first line and fail the stamp check. A second header further down would fail
    // that check as well.
    std::istringstream lines(text.substr(header.size() + 1));
    const std::string stamp = "2023-11-15 06:13:20thread ";
    std::set<std::pair<int, int>> seen;
    std::vector<int> next(kThreads, 0);
    std::string line;
    while (std::getline(lines, line)) {
        int t = -1;
        int i = -1;
        char rest = 0;
        ASSERT_TRUE(line.starts_with(stamp)) << line;
        ASSERT_EQ(std::sscanf(line.c_str() + stamp.size(), "%d line %d%c", &t, &i, &rest), 2) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        // Threads may interleave freely, but the lines of any one thread must count up from 0
        // without a gap.
        EXPECT_EQ(i, next[t]++) << "thread " << t << " out of order";
        seen.insert({t, i});
    }
    // Pairs are unique in the set, so a lost line would leave it short of 8 * 500 = 4000.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
}

TEST_F(SVAppLogTest, TroubleReportedFromInsideTheLogDoesNotComeBack) {
    auto& system = context.setService<platform::SystemInfo>(std::make_unique<platform::FixedSystemInfo>());
    system.setPrimaryEthernetPort(platform::NetworkPort{"eth0", "zz:zz"});
    // The platform's log points at the app log, as in the app; the broken address is reported from
    // within the log while it writes the header.
    auto previous = platform::Log::setSink([](const std::string& line) { SVToolManager::writeLog(line); });
    SVToolManager::writeLog("entry");
    const std::string text = read("2023-11-15_log.txt");
    // The sink outlives this test's objects, so it is put back before the checks.
    platform::Log::setSink(std::move(previous));
    // The broken address leaves its field empty, without the port name, and the entry that caused
    // the header still arrives.
    EXPECT_NE(text.find("macAdress:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("06:13:20entry"), std::string::npos);
}

} // namespace
