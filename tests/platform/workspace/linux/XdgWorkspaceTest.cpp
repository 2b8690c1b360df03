/*
 * Checks how the workspace turns addresses, files and desktop entries into started programs, and
 * how the spawner reports their end. Where only the argument list matters, a recording spawner
 * takes the real one's place and nothing is run. The tests with the real spawner tie it to the
 * context's loop, and those that wait for a program's effect must pump that loop. The context
 * comes first in each test, because the temporary directory and the loop belong to it.
 */
#include "platform/workspace/linux/XdgWorkspace.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/system/RecordingSpawner.h"
#include "platform/system/linux/PosixSpawner.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Carries the characters a shell would act on: a semicolon, an ampersand, a command substitution,
// backquotes and a pipe. Reaching the opener as one unchanged argument shows that nothing split or
// expanded it.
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
    // In order: empty, no scheme, an option, a space, a line break, a colon with no scheme before
    // it, and a scheme that starts with a digit.
    for (const std::string text :
         {"", "example.com", "--help", "http://a b", "http://a\nb", ":x", "1http://a"}) {
        // A fresh capture in each round means every text has to cause its own message.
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
    // A name like an option shows why the path must be made absolute: handed on as "-rf", the
    // opener could take it for a switch.
    const std::string file = context.paths().temporary() + "/-rf";
    platform::writeFileAtomically(file, "x");
    // The current directory belongs to the whole process. It is put back before the first ASSERT
    // that follows, since a failing ASSERT leaves the test at once.
    const fs::path previous = fs::current_path();
    fs::current_path(context.paths().temporary());
    EXPECT_TRUE(workspace.openFile("-rf"));
    EXPECT_FALSE(workspace.openFile("missing"));
    fs::current_path(previous);
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0], (std::vector<std::string>{"opener", file}));

    workspace.openURL("https://h.example/?token=secret");
    platform::LogCapture log;
    // Ends the second recorded call, index 1, with status 4; index 0 is the file opened above. The
    // message may name the scheme but not the address.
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
    // In a shell ${IFS} expands to white space, so both substitutions would be working touch
    // commands, while the address itself holds no space and still counts as a URL.
    const std::string url = "http://example.com/?a=1;touch%20pwned&b=$(touch${IFS}pwned2)`touch${IFS}pwned3`";
    ASSERT_TRUE(workspace.openURL(url));
    // The stub writes under a .tmp name and renames the result, so once this file exists its
    // contents are complete.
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
    // Straight after the start there is no status yet; it arrives while the loop is pumped.
    EXPECT_FALSE(status);
    EXPECT_TRUE(context.loop.pumpUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, 1);
}

TEST(PosixSpawner, MissingProgramIsReported) {
    platform::TestContext context;
    platform::PosixSpawner spawner(context.loop);
    platform::LogCapture log;
    // A program that cannot be started is reported by the return value and the log at once,
    // without pumping the loop. An empty argument list is refused too.
    EXPECT_FALSE(spawner.spawn({"/nonexistent/opener", "x"}, [](int) {}));
    EXPECT_TRUE(log.contains("cannot start /nonexistent/opener"));
    EXPECT_FALSE(spawner.spawn({}, [](int) {}));
}

} // namespace

namespace {

TEST(XdgWorkspace, AnInstalledCompanionStartsOnceAndAMissingOneIsNoFailure) {
    platform::TestContext context;
    const std::string data = context.paths().temporary() + "/data";
    const std::string marker = context.paths().temporary() + "/ran";
    fs::create_directories(data + "/applications");
    // The companion writes to a pipe the loop watches, so the test wakes when it ran. Opened for writing too,
    // the pipe never reads as closed before the companion has written.
    ASSERT_EQ(::mkfifo(marker.c_str(), 0600), 0);
    const int pipe = ::open(marker.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    std::string received;
    // Reads until the pipe is drained. The descriptor is non-blocking, so the last read returns -1
    // and ends the loop; with a write end open here, a blocking read would wait instead.
    const auto watch = context.loop.watch(pipe, [&] {
        char buffer[64];
        for (ssize_t n; (n = ::read(pipe, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
    });
    // A marker script rather than a command line in Exec keeps the desktop file's quoting out of it.
    const std::string script = context.paths().temporary() + "/companion";
    platform::writeFileAtomically(script, "#!/bin/sh\necho run >> \"" + marker + "\"\n",
                                  {.mode = 0700, .beforeRename = {}});
    platform::writeFileAtomically(data + "/applications/com.sorvane.Companion.desktop",
                                  "[Desktop Entry]\nType=Application\nName=Companion\nExec=" + script + "\n");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    platform::RecordingSpawner spawner;
    platform::XdgWorkspace workspace(spawner);
    // The missing and the empty name come first and only return false, so the single line awaited
    // below can come from the companion alone.
    EXPECT_FALSE(workspace.launchApplication("com.sorvane.Missing.desktop"));
    EXPECT_FALSE(workspace.launchApplication(""));
    ASSERT_TRUE(workspace.launchApplication("com.sorvane.Companion.desktop"));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return received == "run\n"; }));
    // The loop stops watching before the descriptor is closed, since the number could be reused
    // afterwards.
    context.loop.unwatch(watch);
    ::close(pipe);
    ::unsetenv("XDG_DATA_HOME");
}

} // namespace
