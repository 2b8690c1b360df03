#include "platform/foundation/FileUserDefaults.h"
#include "platform/foundation/MemoryUserDefaults.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;
using platform::FileUserDefaults;
using platform::MemoryUserDefaults;

TEST(UserDefaults, ConversionsOfStoredValues) {
    struct Case {
        json stored;
        bool asBool;
        std::int64_t asInteger;
        std::optional<std::string> asString;
    };
    const Case cases[] = {
        {true, true, 1, "1"},
        {false, false, 0, "0"},
        {7, true, 7, "7"},
        {0, false, 0, "0"},
        {2.9, true, 2, "2.9"},
        {"1", true, 1, "1"},
        {"  42abc", true, 42, "  42abc"},
        {"YES", true, 0, "YES"},
        {"true", true, 0, "true"},
        {"no", false, 0, "no"},
        {"abc", false, 0, "abc"},
        {"", false, 0, ""},
        {json::array({1}), false, 0, std::nullopt},
        {json::object(), false, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        MemoryUserDefaults defaults(json{{"k", c.stored}});
        SCOPED_TRACE(c.stored.dump());
        EXPECT_EQ(defaults.boolForKey("k"), c.asBool);
        EXPECT_EQ(defaults.integerForKey("k"), c.asInteger);
        EXPECT_EQ(defaults.stringForKey("k"), c.asString);
    }
    MemoryUserDefaults empty;
    EXPECT_FALSE(empty.boolForKey("missing"));
    EXPECT_EQ(empty.integerForKey("missing"), 0);
    EXPECT_EQ(empty.stringForKey("missing"), std::nullopt);
}

TEST(UserDefaults, MemoryFakeCountsWritesAndFlushes) {
    MemoryUserDefaults defaults;
    defaults.setBool("a", true);
    defaults.setString("b", "x");
    defaults.setBool("a", false);
    defaults.synchronize();
    EXPECT_EQ(defaults.writeCount(), 3);
    EXPECT_EQ(defaults.writeCount("a"), 2);
    EXPECT_EQ(defaults.flushCount(), 1);
    defaults.removeObjectForKey("b");
    EXPECT_FALSE(defaults.hasKey("b"));
}

class FileUserDefaultsTest : public ::testing::Test {
protected:
    platform::TestContext context;
    std::string path = context.paths().config() + "/defaults.json";
};

TEST_F(FileUserDefaultsTest, WritesAreReadBackByTheNextLaunchWithPrivateMode) {
    {
        FileUserDefaults defaults(path);
        defaults.setString("accountKey", "13800000000");
        defaults.setInteger("lowPowerNumKey", 15);
        ASSERT_TRUE(defaults.synchronize());
    }
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    FileUserDefaults again(path);
    EXPECT_EQ(again.stringForKey("accountKey"), "13800000000");
    EXPECT_EQ(again.integerForKey("lowPowerNumKey"), 15);
}

TEST_F(FileUserDefaultsTest, CrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
    {
        FileUserDefaults defaults(path);
        defaults.setString("k", "old");
        ASSERT_TRUE(defaults.synchronize());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::AtomicWriteOptions dying;
        dying.beforeRename = [] { _exit(3); };
        FileUserDefaults defaults(path, dying);
        defaults.setString("k", std::string(100000, 'n'));
        defaults.synchronize();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);
    FileUserDefaults after(path);
    EXPECT_EQ(after.stringForKey("k"), "old");
}

TEST_F(FileUserDefaultsTest, UnreadableFileIsKeptAsideAndNeverOverwritten) {
    ASSERT_TRUE(platform::writeFileAtomically(path, "{ broken").empty());
    ASSERT_TRUE(platform::writeFileAtomically(path + ".bak", "earlier").empty());
    {
        FileUserDefaults defaults(path);
        EXPECT_FALSE(defaults.hasKey("k"));
        defaults.setString("k", "new");
        EXPECT_TRUE(defaults.synchronize());
    }
    bool ok = false;
    EXPECT_EQ(platform::readWholeFile(path + ".bak", ok), "earlier");
    EXPECT_EQ(platform::readWholeFile(path + ".bak.2", ok), "{ broken");
    EXPECT_TRUE(ok);
    FileUserDefaults again(path);
    EXPECT_EQ(again.stringForKey("k"), "new");
}

TEST_F(FileUserDefaultsTest, ANonObjectFileIsAlsoKeptAside) {
    ASSERT_TRUE(platform::writeFileAtomically(path, "[1,2]").empty());
    FileUserDefaults defaults(path);
    EXPECT_FALSE(defaults.hasKey("0"));
    EXPECT_TRUE(std::filesystem::exists(path + ".bak"));
}

TEST(UserDefaultsRegistered, ADefaultIsReadUntilTheKeyIsSetAndIsNeverWrittenOut) {
    platform::MemoryUserDefaults defaults;
    defaults.registerDefaults({{"k", 1}, {"other", "x"}});
    EXPECT_EQ(defaults.integerForKey("k"), 1);
    defaults.setInteger("k", 5);
    EXPECT_EQ(defaults.integerForKey("k"), 5);
    defaults.removeObjectForKey("k");
    EXPECT_EQ(defaults.integerForKey("k"), 1);
    EXPECT_EQ(defaults.snapshot(), nlohmann::json::object());
}

// Text that is not UTF-8 (a file name from an old disk, a broken server reply) never gets into the
// settings: the store refuses it, keeps what it had and goes on saving every later change.
TEST_F(FileUserDefaultsTest, TextThatIsNotUtf8IsRefusedAndLaterFlushesStillWork) {
    platform::LogCapture log;
    FileUserDefaults defaults(path);
    defaults.setString("pathKey", "/home/me/a.txt");
    const std::pair<std::string, json> refused[] = {
        {"pathKey", "/home/me/\xff.txt"},
        {"pathKey", json::array({"ok", "bad \xc3"})},
        {"pathKey", json{{"name", "\xed\xa0\x80"}}},
        {"/home/me/\xfe", "a bookmark"},
    };
    for (const auto& [key, value] : refused) {
        EXPECT_FALSE(defaults.setObject(key, value));
        EXPECT_EQ(defaults.stringForKey("pathKey"), "/home/me/a.txt");
    }
    EXPECT_EQ(log.lines.size(), std::size(refused));
    EXPECT_TRUE(log.contains("\"pathKey\" is not UTF-8 text"));
    EXPECT_TRUE(defaults.setObject("lowPowerNumKey", 15));
    EXPECT_TRUE(defaults.synchronize());
    FileUserDefaults again(path);
    EXPECT_EQ(again.stringForKey("pathKey"), "/home/me/a.txt");
    EXPECT_EQ(again.integerForKey("lowPowerNumKey"), 15);
    EXPECT_EQ(again.snapshot().size(), 2u);
}

TEST_F(FileUserDefaultsTest, AFailedFlushIsLoggedAndKeepsTheLastGoodFile) {
    {
        FileUserDefaults defaults(path);
        defaults.setString("k", "old");
        ASSERT_TRUE(defaults.synchronize());
    }
    platform::LogCapture log;
    platform::AtomicWriteOptions failing;
    failing.beforeRename = [] { throw std::runtime_error("disk went away"); };
    FileUserDefaults defaults(path, failing);
    defaults.setString("k", "new");
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_TRUE(log.contains("cannot save settings: disk went away"));
    EXPECT_EQ(FileUserDefaults(path).stringForKey("k"), "old");
}
