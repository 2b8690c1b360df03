/*
 * Runs child processes through posix_spawn with copies of the argument and environment strings,
 * and ends them with SIGTERM and a blocking wait that also reaps them.
 */
#include "support/spawnProgram.h"

#include <csignal>
#include <sys/wait.h>

extern char** environ;

namespace test {

pid_t spawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
                   const posix_spawn_file_actions_t* actions) {
    // posix_spawn wants arrays of writable char pointers, so they point into these copies. Each
    // string vector must be complete before its pointers are taken, as growth could move the
    // strings.
    std::vector<std::string> arguments = args;
    std::vector<char*> argv;
    for (auto& arg : arguments)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Earlier entries win where a name repeats, so the extra ones go first.
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

void stopProgram(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace test
