#include "platform/workspace/linux/XdgWorkspace.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/system/RecordingSpawner.h"
#include "platform/system/linux/PosixSpawner.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string kHostileURL = "http://example.com/?q=a;touch%20x&b=$(id)`id`|cat";

TEST(XdgWorkspace, AddressIsOneArgumentOfTheOpener) {
    platform::TestContext context;
    platform::RecordingSpawner spawner;
    platform::XdgWorkspace workspace(spawner);
    EXPECT_TRUE(workspace.openURL(kHostileURL));
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0], (std::vector<std::string>{"xdg-open", kHostileURL}));
}

TEST(XdgWorkspace, TextsThatAreNoURLOpenNothing) {
    platform::TestContext context;
    platform::RecordingSpawner spawner;
    platform::XdgWorkspace workspace(spawner);
    for (const std::string text :
         {"", "example.com", "--help", "http://a b", "http://a\nb", ":x", "1http://a"}) {
        platform::LogCapture log;
        EXPECT_FALSE(workspace.openURL(text)) << text;
        EXPECT_TRUE(log.contains("no URL"));
    }
    EXPECT_TRUE(spawner.calls.empty());
}

TEST(XdgWorkspace, FilesOpenByAbsolutePathAndFailuresNameNoAddress) {
    platform::TestContext context;
    platform::RecordingSpawner spawner;
    platform::XdgWorkspace workspace(spawner, "opener");
    const std::string file = context.paths().temporary() + "/-rf";
    platform::writeFileAtomically(file, "x");
    const fs::path previous = fs::current_path();
    fs::current_path(context.paths().temporary());
    EXPECT_TRUE(workspace.openFile("-rf"));
    EXPECT_FALSE(workspace.openFile("missing"));
    fs::current_path(previous);
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0], (std::vector<std::string>{"opener", file}));

    workspace.openURL("https://h.example/?token=secret");
    platform::LogCapture log;
    spawner.finish(1, 4);
    EXPECT_TRUE(log.contains("opener could not open an address of scheme https (exit status 4)"));
    EXPECT_FALSE(log.contains("secret"));
}

TEST(PosixSpawner, StubOpenerGetsTheAddressVerbatimAndNoShellRunsIt) {
    platform::TestContext context;
    const std::string dir = context.paths().temporary();
    const std::string script = dir + "/opener";
    const std::string output = dir + "/arguments";
    // The stub records how many arguments it got and the first one.
    platform::writeFileAtomically(script,
                                  "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" + output +
                                      ".tmp\"\nmv \"" + output + ".tmp\" \"" + output + "\"\n",
                                  {.mode = 0700, .beforeRename = {}});
    platform::PosixSpawner spawner(context.loop);
    platform::XdgWorkspace workspace(spawner, script);
    const std::string url = "http://example.com/?a=1;touch%20pwned&b=$(touch${IFS}pwned2)`touch${IFS}pwned3`";
    ASSERT_TRUE(workspace.openURL(url));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return fs::exists(output); }));
    bool ok = false;
    EXPECT_EQ(platform::readWholeFile(output, ok), "1\n" + url);
    EXPECT_FALSE(fs::exists("pwned2"));
    EXPECT_FALSE(fs::exists("pwned3"));
}

TEST(PosixSpawner, CompletionGetsTheExitStatusOnTheLoop) {
    platform::TestContext context;
    platform::PosixSpawner spawner(context.loop);
    std::optional<int> status;
    ASSERT_TRUE(spawner.spawn({"false"}, [&](int s) { status = s; }));
    EXPECT_FALSE(status);
    EXPECT_TRUE(context.loop.pumpUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, 1);
}

TEST(PosixSpawner, MissingProgramIsReported) {
    platform::TestContext context;
    platform::PosixSpawner spawner(context.loop);
    platform::LogCapture log;
    EXPECT_FALSE(spawner.spawn({"/nonexistent/opener", "x"}, [](int) {}));
    EXPECT_TRUE(log.contains("cannot start /nonexistent/opener"));
    EXPECT_FALSE(spawner.spawn({}, [](int) {}));
}

} // namespace
