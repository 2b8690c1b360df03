/*
 * Each child that posix_spawnp starts gets a process descriptor, which the run loop watches and
 * which keys the child's entry in children_. When the descriptor turns readable, reap collects the
 * exit status, forgets the child and only then runs its completion. The destructor unwatches what
 * is left, so those completions do not run.
 */
#include "platform/system/linux/PosixSpawner.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Folds a wait status into one number: exit code 3 gives 3, a child killed by signal 9 gives 128 +
// 9 = 137.
int exitStatusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

PosixSpawner::~PosixSpawner() {
    // Children still running when the app ends are left to finish on their own.
    for (auto& [fd, child] : children_) {
        loop_.unwatch(child.watch);
        ::close(fd);
    }
}

bool PosixSpawner::spawn(const std::vector<std::string>& argv, Completion done) {
    if (argv.empty() || argv.front().empty()) {
        Log::write("spawn: no program given");
        return false;
    }
    // These pointers borrow the strings in argv, which outlive the spawn call; the null added
    // below marks the end of the list.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno, so the message is made from
    // the returned value.
    if (error != 0) {
        Log::write("cannot start " + argv.front() + ": " + std::strerror(error));
        return false;
    }
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        // Without a process descriptor (a kernel older than 5.3) the child cannot be watched; it stays
        // unreaped rather than block the main thread while the opener runs.
        Log::write("cannot watch " + argv.front() + ": " + std::strerror(errno));
        return true;
    }
    const WatchId watch = loop_.watch(pidfd, [this, pidfd] { reap(pidfd); });
    children_[pidfd] = Child{pid, watch, std::move(done)};
    return true;
}

void PosixSpawner::reap(int pidfd) {
    auto it = children_.find(pidfd);
    if (it == children_.end()) return;
    int status = 0;
    // Zero means the child has not ended yet; its entry and watch stay for the next wake-up.
    if (::waitpid(it->second.pid, &status, WNOHANG) == 0) return;
    // Taken out of the map before the completion runs, so that one may call spawn again even if
    // the kernel hands out the same descriptor number.
    Child child = std::move(it->second);
    children_.erase(it);
    loop_.unwatch(child.watch);
    ::close(pidfd);
    if (child.done) child.done(exitStatusOf(status));
}

} // namespace platform
