// Starting and ending the programs that tests run as peers (buses, mocks, keyrings), by argument vector.
#pragma once

#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test {

// Starts args[0] (a full path) with the test's environment plus `extraEnvironment` ("NAME=value", which
// win over inherited ones); -1 when it cannot be started.
pid_t spawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
                   const posix_spawn_file_actions_t* actions);
// Asks the program to end and waits for it; nothing for a pid below 1.
void stopProgram(pid_t pid);

} // namespace test
