/*
 * Plays both sides of the single-instance socket: a listener in the test process, and launches in
 * forked children or raw socket clients that send to it. Requests wait in the socket until the
 * test pumps the loop, which then calls the reopen handler or logs a rejected message. Other cases
 * cover what may already lie at the socket path and how that path is chosen.
 */
#include "platform/system/linux/SingleInstance.h"

#include "platform/foundation/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::SingleInstance;

// The members build on one another in this order: the context gives the folder, the folder gives
// the path. The listener's handler captures this object, so the bed must stay in place and outlive
// what first() returns.
struct InstanceBed {
    platform::TestContext context;
    // A runtime folder of the test's own.
    std::string runtime = context.paths().temporary();
    std::string path = runtime + "/sorvane.socket";
    std::vector<std::string> reopened;

    // Gives null when listening is not possible, which the test with an ordinary file at the path
    // relies on.
    std::unique_ptr<SingleInstance> first() {
        return SingleInstance::listen(path, context.loop,
                                      [this](const std::string& a) { reopened.push_back(a); });
    }
};

// A second launch in a child process: its exit status says whether the first instance took the request.
int secondLaunch(const std::string& path, const std::string& activation) {
    const pid_t child = ::fork();
    // _exit ends the child without running the exit handlers and destructors copied from the test
    // process. The parent waits without pumping its loop, so the child's success cannot depend on
    // the loop answering it.
    if (child == 0) ::_exit(SingleInstance::tellRunningInstance(path, activation) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, distinct from both exit codes above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstance, ASecondLaunchReachesTheFirstAndEndsWithStatusZero) {
    InstanceBed bed;
    auto first = bed.first();
    ASSERT_TRUE(first);
    EXPECT_EQ(secondLaunch(bed.path, "XDG_ACTIVATION_TOKEN=tok-1"), 0);
    EXPECT_EQ(secondLaunch(bed.path, ""), 0);
    // Both launches have already ended; their requests are delivered only now, in the order sent.
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.reopened.size() == 2; }));
    EXPECT_EQ(bed.reopened, (std::vector<std::string>{"XDG_ACTIVATION_TOKEN=tok-1", ""}));
    first.reset();
    // Gone with the first instance: a later launch finds nobody and starts anew.
    EXPECT_NE(secondLaunch(bed.path, ""), 0);
}

TEST(SingleInstance, UnknownAndOverLongMessagesAreLoggedAndDropped) {
    InstanceBed bed;
    auto first = bed.first();
    ASSERT_TRUE(first);
    platform::LogCapture log;
    // In turn: an unknown word, a known word with an argument that is not accepted, and 600 bytes
    // without a line end.
    const std::string messages[] = {"open /etc/passwd\n", "reopen PATH=/tmp\n", std::string(600, 'r')};
    for (const auto& message : messages) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", bed.path.c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a connection closed by the listener into a failed send instead of a
        // SIGPIPE that would end the test program.
        ASSERT_EQ(::send(fd, message.data(), message.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(message.size()));
        ::close(fd);
    }
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return log.lines.size() == 3; }));
    EXPECT_TRUE(bed.reopened.empty());
    EXPECT_TRUE(log.contains("over-long message"));
    EXPECT_TRUE(log.contains("unknown message"));
}

TEST(SingleInstance, AStaleSocketIsReplaced) {
    InstanceBed bed;
    {
        // A bound socket nobody listens on, as a crashed instance leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", bed.path.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // The socket file exists, but connecting is refused because nobody listens, so this launch
    // counts as the first.
    EXPECT_NE(secondLaunch(bed.path, ""), 0);
    auto first = bed.first();
    ASSERT_TRUE(first);
    EXPECT_EQ(secondLaunch(bed.path, ""), 0);
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.reopened.size() == 1; }));
}

TEST(SingleInstance, AFileThatIsNoSocketIsLeftAlone) {
    InstanceBed bed;
    // An empty result means the write succeeded.
    ASSERT_TRUE(platform::writeFileAtomically(bed.path, "not a socket").empty());
    platform::LogCapture log;
    EXPECT_FALSE(bed.first());
    EXPECT_TRUE(log.contains("is not our socket"));
    bool ok = false;
    EXPECT_EQ(platform::readWholeFile(bed.path, ok), "not a socket");
}

TEST(SingleInstance, TheSocketLivesInTheRuntimeFolderOrAPrivateOneOfOurs) {
    platform::TestContext context;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied because changing the environment may invalidate the pointer from getenv. After this,
    // the pointer is only tested for null.
    const std::string kept = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/test", 1);
    EXPECT_EQ(SingleInstance::socketPath("sorvane"), "/run/user/test/sorvane.socket");
    ::unsetenv("XDG_RUNTIME_DIR");
    // Asking for the path also creates its folder, as the stat below needs. For user id 1000 the
    // path ends in sorvane-test-1000/sorvane-test.socket.
    const std::string fallback = SingleInstance::socketPath("sorvane-test");
    EXPECT_TRUE(fallback.ends_with("sorvane-test-" + std::to_string(::getuid()) + "/sorvane-test.socket"))
        << fallback;
    struct stat st {};
    ASSERT_EQ(::stat(fallback.substr(0, fallback.rfind('/')).c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: access for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::rmdir(fallback.substr(0, fallback.rfind('/')).c_str());
    if (saved) ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
}

} // namespace
