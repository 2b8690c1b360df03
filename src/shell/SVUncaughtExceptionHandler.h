// Installs the crash report writer for the two ways a C++ process ends abnormally: an exception nobody
// caught (the terminate handler) and a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

class SVUncaughtExceptionHandler {
public:
    SVUncaughtExceptionHandler() = delete;

    // Installs both writers; the start-up calls it once, after the context is installed. The crash folder
    // and the time zone's offset are taken now, because a signal handler may not look them up.
    static void setDefaultHandler();
    // The terminate handler in place now.
    static std::terminate_handler getHandler() { return std::get_terminate(); }

    // The report's file name "yyyy-MM-dd-HH-mm_ss_crash.txt" for a moment given as seconds since 1970 in
    // local time, built without allocating (the fatal-signal writer uses it). Returns the length written.
    using FileName = std::array<char, 32>;
    static std::size_t crashFileName(std::int64_t localSeconds, FileName& name);
};
