/*
 * Forks, gives up root in the child, runs the check there and turns the child's exit status into a
 * message for the parent, empty on success. Changes the check makes to memory stay in the child.
 */
#include "support/Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
constexpr uid_t kNobody = 65534;
// Differs from the verdicts 0 and 1, so the parent can tell a failed drop from a failed check.
constexpr int kDropFailed = 3;
} // namespace

std::string runUnprivileged(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0) return std::string("fork failed: ") + std::strerror(errno);
    if (child == 0) {
        // The groups go before the user id, because a process that is no longer root may not
        // change them. Without root at the start, the check runs as the current user.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                               setresuid(kNobody, kNobody, kNobody) != 0))
            _exit(kDropFailed);
        // _exit: the child must not run the parent's exit handlers or flush its buffers twice.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return std::string("waitpid failed: ") + std::strerror(errno);
    // True when a signal ended the child, for example after a crash in the check.
    if (!WIFEXITED(status)) return "the unprivileged check did not exit normally";
    switch (WEXITSTATUS(status)) {
    case 0:
        return "";
    case kDropFailed:
        return "could not drop to an unprivileged user";
    default:
        return "the unprivileged check failed (see its output above)";
    }
}

} // namespace testsupport
