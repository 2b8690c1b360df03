// The app as it starts on a desktop: the real program, run with folders, buses and settings of the
// test's own (no display, so Qt runs offscreen; no keyring on its session bus).
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/linux/SecretCredentialStore.h"
#include "support/PrivateBus.h"
#include "support/PrivateKeyring.h"
#include "support/spawnProgram.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "pw-of-the-test-4f1c";
constexpr const char* kToken = "token-of-the-test-9e27";

// The line start-up writes once it is complete.
constexpr const char* kStarted = "启动完成------";

// How often the app has reported its start in the logs.
std::size_t starts(const std::string& log) {
    std::size_t count = 0;
    for (auto at = log.find(kStarted); at != std::string::npos; at = log.find(kStarted, at + 1))
        ++count;
    return count;
}

// Everything the day's logs hold so far.
std::string logText(const fs::path& folder) {
    std::string text;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        bool ok = false;
        text += platform::readWholeFile(entry.path(), ok);
    }
    return text;
}

// The test's folders, removed once everything that runs in them has ended.
struct ScratchRoot {
    ScratchRoot() : path(fs::temp_directory_path() / ("sorvane-app-test-" + std::to_string(::getpid()))) {
        fs::create_directories(path / "home");
        fs::create_directories(path / "run");
        fs::permissions(path / "run", fs::perms::owner_all);
    }
    ~ScratchRoot() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path path;
};

class AppStartUp : public ::testing::Test {
protected:
    // Starts the app, waits for it to report its start (real time, 30 s at most) and asks it to quit.
    std::string runOnce() {
        const std::vector<std::string> environment = {
            "HOME=" + (root / "home").string(),
            "XDG_CONFIG_HOME=" + (root / "config").string(),
            "XDG_CACHE_HOME=" + (root / "cache").string(),
            "XDG_RUNTIME_DIR=" + (root / "run").string(),
            "DISPLAY=",
            "WAYLAND_DISPLAY=",
            "QT_QPA_PLATFORM=offscreen",
            "DBUS_SESSION_BUS_ADDRESS=" + keyring.address(),
            "DBUS_SYSTEM_BUS_ADDRESS=" + system.address(),
            // No sound server of the test user is started on the app's behalf.
            "PULSE_SERVER=unix:" + (root / "no-pulse").string(),
            // What is checked here is the wiring; the libraries' own allocations at exit are not.
            "ASAN_OPTIONS=detect_leaks=0",
        };
        const fs::path logs = root / "home/Documents/Log";
        const std::size_t before = starts(logText(logs));
        const pid_t app = test::spawnProgram({SORVANE_APP}, environment, nullptr);
        EXPECT_GT(app, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (starts(logText(logs)) == before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(app, SIGTERM);
        // An app that does not end on SIGTERM fails the test rather than hanging it.
        int status = 0;
        const auto quitDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (::waitpid(app, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > quitDeadline) {
                ::kill(app, SIGKILL);
                ::waitpid(app, &status, 0);
                ADD_FAILURE() << "the app did not quit on SIGTERM";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return logText(logs);
    }

    std::string settings() const {
        bool ok = false;
        return platform::readWholeFile((root / "config/sorvane/defaults.json").string(), ok);
    }

    const ScratchRoot scratch;
    const fs::path& root = scratch.path;
    // The app's session bus, with a keyring on it once the test starts one.
    test::PrivateKeyring keyring{root.string()};
    test::PrivateBus system;
};

// An earlier installation left the password in clear text and the speech chip's token in the settings.
// Without a keyring the password stays where it was; with one it moves there and leaves the settings. In
// neither launch does a secret reach the log.
TEST_F(AppStartUp, NothingSecretReachesTheLog) {
    ASSERT_EQ(keyring.error(), "");
    ASSERT_EQ(system.error(), "");
    const nlohmann::json saved = {
        {"accountKey", "13800000000"}, {"passwordKey", kPassword}, {"IFlytekChip_tokenKey", kToken}};
    ASSERT_EQ(platform::writeFileAtomically((root / "config/sorvane/defaults.json").string(), saved.dump()),
              "");

    std::string log = runOnce();
    EXPECT_NE(log.find(kStarted), std::string::npos) << log;
    EXPECT_NE(log.find("no keyring available"), std::string::npos) << log;
    EXPECT_NE(settings().find(kPassword), std::string::npos);

    ASSERT_EQ(keyring.startService("test keyring password"), "");
    platform::SecretCredentialStore appsItems("sorvane");
    EXPECT_EQ(appsItems.find("13800000000"), std::nullopt);
    log = runOnce();
    EXPECT_EQ(settings().find(kPassword), std::string::npos) << settings();
    EXPECT_NE(settings().find(kToken), std::string::npos);
    EXPECT_EQ(appsItems.find("13800000000"), kPassword);
    EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
    EXPECT_EQ(log.find(kToken), std::string::npos) << log;
}

} // namespace
