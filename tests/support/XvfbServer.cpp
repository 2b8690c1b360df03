/*
 * Starts a private Xvfb, waits until it names its display and points DISPLAY at it; the destructor
 * stops the server and restores the variable. The constructor does not throw on its own checks but
 * leaves a text in `error_`, with `display_` still empty. The destructor relies on `pid_` and
 * `display_` to know how far the start came.
 */
#include "support/XvfbServer.h"

#include "support/findProgram.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

std::string XvfbServer::program() {
    return test::findProgram("Xvfb");
}

XvfbServer::XvfbServer() {
    const std::string binary = program();
    if (binary.empty()) {
        error_ = "Xvfb is not installed";
        return;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // -displayfd makes the server pick a free display number itself and write it once it is ready.
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args{binary, "-displayfd", fd, "-nolisten", "tcp", "-screen", "0", "640x480x24"};
    // The pointers lead into the strings of `args`, so `args` must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child needs only the write end, which it inherits under the number passed to -displayfd.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        // posix_spawn returns the error instead of setting errno, and leaves the pid unspecified,
        // so it is reset to keep the destructor from signalling another process.
        pid_ = -1;
        ::close(pipeFds[0]);
        error_ = std::string("cannot start Xvfb: ") + std::strerror(spawned);
        return;
    }
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Waits up to ten seconds for each byte. Our write end is closed by now, so a server that
    // exits early ends the loop with end of file; "99" and a newline give display ":99".
    while (::poll(&readable, 1, 10'000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not report a display";
        return;
    }
    display_ = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = previous;
    }
    ::setenv("DISPLAY", display_.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // Waiting reaps the child, so no zombie remains.
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // An empty display means the constructor never changed DISPLAY, so there is nothing to
    // restore.
    if (display_.empty()) return;
    if (hadDisplay_)
        ::setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

} // namespace platform
