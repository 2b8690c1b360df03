/*
 * Walks the folders of PATH in order and returns the first entry of that name which access() says
 * this process may execute.
 */
#include "support/findProgram.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace test {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    // Only an unset PATH gets the fallback; an empty one has no folders to walk, so nothing is
    // found.
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const auto candidate = std::filesystem::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

} // namespace test
