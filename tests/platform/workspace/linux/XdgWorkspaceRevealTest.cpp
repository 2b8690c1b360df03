// Revealing a file: the file manager on a private session bus (a python3-dbusmock stub of FileManager1)
// gets the file's address; without one the opener gets the containing folder.
#include "platform/foundation/AtomicFile.h"
#include "platform/system/RecordingSpawner.h"
#include "platform/workspace/linux/XdgWorkspace.h"
#include "support/DbusMockProcess.h"
#include "support/PrivateBus.h"
#include "support/SystemBusOverride.h"
#include "support/TestContext.h"
#include "support/spawnProgram.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sdbus-c++/sdbus-c++.h>
#include <spawn.h>
#include <thread>

namespace {

// The stub gets this one string twice, as its bus name and as its interface, so the proxies here
// reach the object, its interface and its recorded calls with the same constant.
constexpr const char* kName = "org.freedesktop.FileManager1";
constexpr const char* kPath = "/org/freedesktop/FileManager1";

// A bare dbusmock object named as the file manager, answering ShowItems(as, s).
pid_t startFileManagerStub(const std::string& address, sdbus::IConnection& connection) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 of the child goes to /dev/null, which keeps what the stub prints out of the
    // test's own output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const pid_t pid =
        test::spawnProgram({"/usr/bin/python3", "-m", "dbusmock", "--session", kName, kPath, kName},
                           {"DBUS_SESSION_BUS_ADDRESS=" + address}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    auto bus = sdbus::createProxy(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool owned = false;
    // A started process does not own its name yet, so the bus is asked every 20 ms until it does,
    // for at most ten seconds. If the start failed, pid is not positive and the loop is skipped.
    while (pid > 0 && !owned && std::chrono::steady_clock::now() < deadline) {
        bus->callMethod("NameHasOwner")
            .onInterface("org.freedesktop.DBus")
            .withArguments(kName)
            .storeResultsTo(owned);
        if (!owned) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A failed start and a name not taken in time both give -1, so callers test for a positive
    // pid.
    return owned ? pid : -1;
}

// Member order matters: the override needs the address of a running bus, and the workspace needs
// the spawner. The constructor's body runs after all of them exist, and the file is written there
// because revealing a missing file fails.
struct RevealBed {
    RevealBed() {
        file = context.paths().documents() + "/TransferAudio/talk.txt";
        platform::makeDirectories(context.paths().documents() + "/TransferAudio");
        platform::writeFileAtomically(file, "x");
    }
    platform::TestContext context;
    test::PrivateBus bus;
    test::SessionBusOverride session{bus.address()};
    platform::RecordingSpawner spawner;
    platform::XdgWorkspace workspace{spawner};
    std::string file;
};

TEST(XdgWorkspaceReveal, TheFileManagerOnTheSessionBusGetsTheFilesAddress) {
    RevealBed bed;
    ASSERT_EQ(bed.bus.error(), "");
    auto connection = sdbus::createSessionBusConnection();
    const pid_t stub = startFileManagerStub(bed.bus.address(), *connection);
    ASSERT_GT(stub, 0);
    auto object = sdbus::createProxy(*connection, kName, kPath);
    // The signature "ass" is an array of strings followed by one string. The two empty strings
    // give the mock method no return value and no code to run.
    object->callMethod("AddMethod")
        .onInterface("org.freedesktop.DBus.Mock")
        .withArguments(kName, "ShowItems", "ass", "", "");

    EXPECT_TRUE(bed.workspace.revealFile(bed.file));
    const auto calls = test::mockCalls(*object, "ShowItems");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][0].get<std::vector<std::string>>(), std::vector<std::string>{"file://" + bed.file});
    // The file manager's answer is enough, so the opener must not be started as well.
    EXPECT_TRUE(bed.spawner.calls.empty());
    // The proxy was made on this connection and has to go before it; both go before the stub they
    // talk to is stopped.
    object.reset();
    connection.reset();
    test::stopProgram(stub);
}

TEST(XdgWorkspaceReveal, WithoutAFileManagerTheOpenerShowsTheFolder) {
    RevealBed bed;
    ASSERT_EQ(bed.bus.error(), "");
    // No stub was started on this private bus, so nobody owns the file manager's name and the
    // opener is the route left.
    EXPECT_TRUE(bed.workspace.revealFile(bed.file));
    ASSERT_EQ(bed.spawner.calls.size(), 1u);
    EXPECT_EQ(bed.spawner.calls[0],
              (std::vector<std::string>{"xdg-open", bed.context.paths().documents() + "/TransferAudio"}));

    // A path that does not exist is refused without falling back to the folder: the count stays at
    // the one call made above.
    EXPECT_FALSE(bed.workspace.revealFile(bed.file + ".missing"));
    EXPECT_EQ(bed.spawner.calls.size(), 1u);
}

} // namespace
