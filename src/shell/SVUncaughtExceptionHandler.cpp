#include "shell/SVUncaughtExceptionHandler.h"

#include "core/uncaughtExceptionHandler.h"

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
    // The report is written; the abort that ends the process must not write a second one.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, std::string_view text) {
    writeAll(fd, text.data(), text.size());
}

// Only async-signal-safe calls from here on: no allocation, no locks, no stdio.
void onFatalSignal(int number, siginfo_t*, void*) {
    const FatalSignal* signal = nullptr;
    for (const FatalSignal& s : kFatalSignals)
        if (s.number == number) signal = &s;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    SVUncaughtExceptionHandler::FileName name{};
    const std::size_t nameLength = SVUncaughtExceptionHandler::crashFileName(now.tv_sec + zoneOffset, name);
    char path[PATH_MAX + 64];
    char temporary[PATH_MAX + 64];
    const std::size_t folderLength = std::strlen(crashFolder);
    if (signal && folderLength + nameLength + 8 < sizeof path) {
        std::memcpy(path, crashFolder, folderLength);
        path[folderLength] = '/';
        std::memcpy(path + folderLength + 1, name.data(), nameLength + 1);
        std::memcpy(temporary, path, folderLength + nameLength + 2);
        std::strcat(temporary, ".tmp");
        ::mkdir(crashFolder, 0700);
        const int fd = ::open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeText(fd, kCrashReportName);
            writeText(fd, signal->name);
            writeText(fd, kCrashReportReason);
            writeText(fd, signal->reason);
            writeText(fd, kCrashReportStack);
            void* frames[kMaxFrames];
            ::backtrace_symbols_fd(frames, ::backtrace(frames, kMaxFrames), fd);
            ::fsync(fd);
            ::close(fd);
            ::rename(temporary, path);
        }
    }
    // The handler was reset on entry; raised again, the signal ends the process as it would have.
    ::raise(number);
}

void putDigits(char*& out, std::int64_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<char>('0' + value % 10);
    out += digits;
}

} // namespace

std::size_t SVUncaughtExceptionHandler::crashFileName(std::int64_t localSeconds, FileName& name) {
    // The civil date of a day count (H. Hinnant's days-to-civil), since the kit's date formatter allocates
    // and reads the zone database, neither of which a signal handler may do.
    std::int64_t days = localSeconds / 86400;
    std::int64_t secondOfDay = localSeconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    char* out = name.data();
    const auto field = [&out](std::int64_t value, int digits, char after) {
        putDigits(out, value, digits);
        if (after) *out++ = after;
    };
    field(year, 4, '-');
    field(month, 2, '-');
    field(day, 2, '-');
    field(secondOfDay / 3600, 2, '-');
    field(secondOfDay / 60 % 60, 2, '_');
    field(secondOfDay % 60, 2, 0);
    for (const char c : kCrashReportSuffix)
        *out++ = c;
    *out = '\0';
    return static_cast<std::size_t>(out - name.data());
}

void SVUncaughtExceptionHandler::setDefaultHandler() {
    const std::string folder = crashReportFolder();
    std::strncpy(crashFolder, folder.c_str(), sizeof crashFolder - 1);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    zoneOffset = local.tm_gmtoff;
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
