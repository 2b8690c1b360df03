#include "shell/SVUncaughtExceptionHandler.h"

#include "core/SVAppLog.h"
#include "core/uncaughtExceptionHandler.h"
#include "platform/foundation/SignalSafe.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxFrames = 128;
// How long a dying process waits for the app log's queue to reach the file.
constexpr double kQueuedEntriesSeconds = 1.0;
constexpr std::string_view kCrashLogEntry = "奔溃了------\n";

struct FatalSignal {
    int number;
    const char* name;
    const char* reason;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV", "invalid memory access"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "arithmetic error"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGABRT, "SIGABRT", "abort"},
};

// What the signal writer needs, prepared while allocating is still allowed.
char crashFolder[PATH_MAX];
long zoneOffset = 0;
alignas(16) char alternateStack[64 * 1024];

std::vector<std::string> backtraceSymbols() {
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    std::vector<std::string> lines;
    for (int i = 0; symbols && i < count; ++i)
        lines.emplace_back(symbols.get()[i]);
    return lines;
}

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

[[noreturn]] void onTerminate() {
    SVException exception{"std::terminate", "terminate called without an active exception",
                          backtraceSymbols()};
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        exception.name = demangled(type->name());
        exception.reason.clear();
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& e) {
            exception.reason = e.what();
        } catch (...) {
        }
    }
    // A failure while writing (no context left during shut-down, say) must not throw out of here.
    try {
        uncaughtExceptionHandler(exception);
    } catch (...) {
    }
    // The report is written, and what was logged before it must reach the file too.
    SVAppLog::waitForQueuedEntries(kQueuedEntriesSeconds);
    // The abort that ends the process must not write a second report.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// The frames of a segmentation fault's stack written to standard error.
constexpr int kStandardErrorFrames = 10;

void writeReport(const FatalSignal& signal, void* const* frames, int count) {
    SVUncaughtExceptionHandler::FileName name{};
    const std::size_t nameLength =
        SVUncaughtExceptionHandler::crashFileName(platform::SignalSafe::localNow(zoneOffset), name);
    char pathBuffer[PATH_MAX + 64];
    char temporaryBuffer[PATH_MAX + 64];
    platform::SignalSafe::Text path(pathBuffer, sizeof pathBuffer);
    path.add(crashFolder).add("/").add({name.data(), nameLength});
    platform::SignalSafe::Text temporary(temporaryBuffer, sizeof temporaryBuffer);
    temporary.add(path.view()).add(".tmp");
    if (temporary.overflowed()) return;
    ::mkdir(crashFolder, 0700);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    for (std::string_view piece : {kCrashReportName, std::string_view(signal.name), kCrashReportReason,
                                   std::string_view(signal.reason), kCrashReportStack})
        platform::SignalSafe::writeAll(fd, piece);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), path.c_str());
}

// Only async-signal-safe calls from here on: no allocation, no locks, no stdio. Writing the log entry
// through the app log's queue, as a plain call would, can hang a process whose heap is broken.
void onFatalSignal(int number, siginfo_t*, void*) {
    const FatalSignal* signal = nullptr;
    for (const FatalSignal& s : kFatalSignals)
        if (s.number == number) signal = &s;
    // What was logged just before the fault goes in first.
    SVAppLog::waitForQueuedEntries(kQueuedEntriesSeconds);
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    if (signal) writeReport(*signal, frames, count);
    if (number == SIGSEGV) {
        SVAppLog::writeCrashEntry(kCrashLogEntry, frames, count);
        ::backtrace_symbols_fd(frames, count < kStandardErrorFrames ? count : kStandardErrorFrames, 2);
        ::_exit(1);
    }
    // The handler was reset on entry; raised again, the signal ends the process as it would have.
    ::raise(number);
}

} // namespace

std::size_t SVUncaughtExceptionHandler::crashFileName(std::int64_t localSeconds, FileName& name) {
    const auto t = platform::SignalSafe::civilTime(localSeconds);
    platform::SignalSafe::Text text(name.data(), name.size());
    text.addDigits(t.year, 4).add("-").addDigits(t.month, 2).add("-").addDigits(t.day, 2).add("-");
    text.addDigits(t.hour, 2).add("-").addDigits(t.minute, 2).add("_").addDigits(t.second, 2);
    text.add(kCrashReportSuffix);
    return text.view().size();
}

void SVUncaughtExceptionHandler::setDefaultHandler() {
    const std::string folder = crashReportFolder();
    std::strncpy(crashFolder, folder.c_str(), sizeof crashFolder - 1);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    zoneOffset = local.tm_gmtoff;
    SVAppLog::prepareForCrash();
    // The first backtrace loads the unwinder, which allocates; done here, the signal writer's call does not.
    void* frame[1];
    ::backtrace(frame, 1);

    std::set_terminate(onTerminate);
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& s : kFatalSignals)
        ::sigaction(s.number, &action, nullptr);
}
