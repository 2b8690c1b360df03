// An uncaught exception as the crash report tells it: its type's name, its reason and the call stack
// at the moment it ended the process.
#pragma once

#include <string>
#include <vector>

struct SVException {
    std::string name;
    std::string reason;
    std::vector<std::string> callStackSymbols;
};
