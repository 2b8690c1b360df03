/*
 * Writes a configuration into a fresh temporary folder, starts dbus-daemon with it and learns the
 * address from the daemon's standard output. A step that fails leaves its reason in error_ and
 * ends the constructor early, and the destructor clears up whatever was made by then.
 */
#include "support/PrivateBus.h"

#include "support/findProgram.h"
#include "support/spawnProgram.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <unistd.h>

namespace test {

namespace {

// A session bus that anyone on it may use, with no service folders: nothing is started on demand.
constexpr const char* kConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=@FOLDER@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus() {
    const std::string daemon = findProgram("dbus-daemon");
    if (daemon.empty()) {
        error_ = "dbus-daemon is not installed";
        return;
    }
    std::string pattern = std::filesystem::temp_directory_path().string() + "/test-bus-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        error_ = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // mkdtemp has replaced the X's in place. The folder is stored only now, so the destructor
    // removes nothing that was not created here.
    folder_ = pattern;
    std::string configuration = kConfiguration;
    // 8 is the length of the placeholder.
    configuration.replace(configuration.find("@FOLDER@"), 8, folder_);
    std::ofstream(folder_ + "/bus.conf") << configuration;

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    // It complains about the file limit it may not raise in a container; nothing the test needs.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_ = spawnProgram(
        {daemon, "--config-file=" + folder_ + "/bus.conf", "--nofork", "--nopidfile", "--print-address=1"},
        {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The daemon writes its address once it listens.
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Reads byte by byte up to the newline, waiting at most 10 seconds for each. The parent's
    // write end is closed by now, so a daemon that exits early gives an end of file instead of a
    // long wait.
    while (pid_ > 0 && ::poll(&readable, 1, 10'000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        address_ += c;
    }
    ::close(pipeFds[0]);
    if (address_.empty()) error_ = "the private bus did not start";
}

void PrivateBus::stop() {
    stopProgram(pid_);
    // The destructor calls stop() again, and by then the system may have given the old number to
    // another process.
    pid_ = -1;
}

PrivateBus::~PrivateBus() {
    stop();
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace test
