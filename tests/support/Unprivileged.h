// Runs a check as an unprivileged user, so file permissions apply even when the suite runs as root (as CI
// does): the check runs in a forked child that drops to "nobody" first; its exit code is the verdict.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Empty when `check` returned true in the child; otherwise what went wrong.
std::string runUnprivileged(const std::function<bool()>& check);

} // namespace testsupport
