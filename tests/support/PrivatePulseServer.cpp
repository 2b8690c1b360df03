/*
 * Runs pulseaudio as a child process and follows it through its log. The constructor spawns it
 * with stderr on a pipe, hands the pipe to a reader thread and blocks until that thread sees the
 * start-up line, the log ends or the wait times out. The thread adds to the log and sets both
 * flags under one mutex. The destructor ends the process first, which ends the log and so the
 * thread.
 */
#include "support/PrivatePulseServer.h"

#include "support/findProgram.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test {
namespace {

constexpr const char* kReady = "Daemon startup complete";

// The result borrows the characters of `texts`, so the strings must outlive the call that uses it.
// The closing null is the end mark posix_spawn needs on both its argument and environment arrays.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

std::string PrivatePulseServer::program() {
    return test::findProgram("pulseaudio");
}

PrivatePulseServer::PrivatePulseServer(const std::string& folder, const std::vector<std::string>& modules,
                                       const std::string& nullSinkArguments)
    : socket_(folder + "/native") {
    std::filesystem::create_directories(folder + "/state");
    std::vector<std::string> args{program(),
                                  "-n",
                                  "--daemonize=no",
                                  "--exit-idle-time=-1",
                                  "--disallow-exit",
                                  "--use-pid-file=no",
                                  "--log-target=stderr",
                                  "--log-level=info",
                                  "--load=module-null-sink " + nullSinkArguments,
                                  "--load=module-native-protocol-unix socket=" + socket_};
    for (const auto& module : modules)
        args.push_back("--load=" + module);
    std::vector<std::string> env{"HOME=" + folder + "/state", "XDG_RUNTIME_DIR=" + folder,
                                 "PULSE_RUNTIME_PATH=" + folder, "PULSE_STATE_PATH=" + folder + "/state",
                                 "PATH=/usr/bin:/bin"};
    int logPipe[2];
    if (::pipe(logPipe) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, logPipe[0]);
    posix_spawn_file_actions_adddup2(&actions, logPipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, pointers(args).data(), pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(logPipe[1]);
    if (spawned != 0) {
        // A failed posix_spawn may leave the pid unspecified; -1 keeps the destructor from
        // signalling it.
        pid_ = -1;
        ::close(logPipe[0]);
        log_ = "cannot start pulseaudio";
        return;
    }
    // The server logs until it ends; the pipe is read all along, so it never blocks on a full pipe.
    reader_ = std::thread([this, fd = logPipe[0]] { readLog(fd); });
    std::unique_lock lock(mutex_);
    // A server that exits early sets ended_, so its failure does not cost the full ten seconds.
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return ready_ || ended_; });
}

PrivatePulseServer::~PrivatePulseServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // Joined after the process is reaped: the reader leaves its loop once the pipe's write end is
    // closed.
    if (reader_.joinable()) reader_.join();
}

std::string PrivatePulseServer::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void PrivatePulseServer::readLog(int fd) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        std::lock_guard lock(mutex_);
        log_.append(buffer, static_cast<std::size_t>(got));
        // Searches the whole log, not just the new bytes, because one read can end in the middle
        // of the line.
        ready_ = ready_ || log_.find(kReady) != std::string::npos;
        changed_.notify_all();
    }
    ::close(fd);
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

} // namespace test
