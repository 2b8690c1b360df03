// Where a program the tests start lives: the first match on PATH, so a fixture can skip where it is missing.
#pragma once

#include <string>

namespace test {

// The program's full path, or empty when no folder on PATH holds it.
std::string findProgram(const std::string& name);

} // namespace test
