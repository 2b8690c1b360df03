#include "core/SVAppLog.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVLogRedaction.h"
#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/FileHandle.h"
#include "platform/foundation/SignalSafe.h"
#include "platform/foundation/SystemInfo.h"

#include <cstdio>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set while this thread is inside the log, so that a failure reported from within (the platform's log
// is pointed at this one) goes to standard error instead of coming back here.
thread_local bool insideLog = false;

class InsideLog {
public:
    InsideLog() { insideLog = true; }
    ~InsideLog() { insideLog = false; }
};

void reportFailure(const std::string& what) {
    std::fprintf(stderr, "app log: %s\n", what.c_str());
}

void append(const std::string& folder, const std::string& path, const std::string& entry) {
    InsideLog inside;
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        reportFailure(folder + " is not a folder; entry dropped");
        return;
    }
    platform::makeDirectories(folder);
    if (!std::filesystem::exists(path, error)) {
        if (std::string failed = platform::writeFileAtomically(path, SVAppLog::headerText());
            !failed.empty()) {
            reportFailure(failed);
            return;
        }
    }
    if (entry.empty()) return;
    auto file = platform::FileHandle::openForAppending(path, 0600);
    if (!file || !file->write(std::span(reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size())))
        reportFailure("cannot append to " + path);
}

// What the crash entry needs, taken before the crash; the signal writer may not look any of it up.
struct CrashEntryTarget {
    char folder[PATH_MAX] = {};
    char header[1024] = {};
    long zoneOffset = 0;
};
CrashEntryTarget crashTarget;
// The count of the log that prepared for a crash; gone with that log.
std::atomic<std::atomic<int>*> liveQueued{nullptr};

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", as the queued entries name their file and time.
void addDate(platform::SignalSafe::Text& text, const platform::SignalSafe::CivilTime& t, bool withTime) {
    text.addDigits(t.year, 4).add("-").addDigits(t.month, 2).add("-").addDigits(t.day, 2);
    if (withTime)
        text.add(" ").addDigits(t.hour, 2).add(":").addDigits(t.minute, 2).add(":").addDigits(t.second, 2);
}

} // namespace

SVAppLog::SVAppLog() : queue_("app log") {}

SVAppLog::~SVAppLog() {
    std::atomic<int>* mine = &queued_;
    liveQueued.compare_exchange_strong(mine, nullptr);
}

void SVAppLog::prepareForCrash() {
    SVAppLog& log = sharedInstance();
    const std::string folder = SVToolManager::getFilePath("/Log");
    const std::string header = headerText();
    std::snprintf(crashTarget.folder, sizeof crashTarget.folder, "%s", folder.c_str());
    std::snprintf(crashTarget.header, sizeof crashTarget.header, "%s", header.c_str());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    crashTarget.zoneOffset = local.tm_gmtoff;
    liveQueued.store(&log.queued_);
}

bool SVAppLog::waitForQueuedEntries(double seconds) {
    const std::atomic<int>* queued = liveQueued.load();
    if (!queued) return true;
    constexpr long kStepNanoseconds = 5'000'000;
    for (double waited = 0; queued->load() > 0; waited += kStepNanoseconds / 1e9) {
        if (waited >= seconds) return false;
        const timespec step{0, kStepNanoseconds};
        ::nanosleep(&step, nullptr);
    }
    return true;
}

void SVAppLog::writeCrashEntry(std::string_view text, void* const* frames, int count) {
    if (crashTarget.folder[0] == '\0') return;
    const auto now = platform::SignalSafe::civilTime(platform::SignalSafe::localNow(crashTarget.zoneOffset));
    char pathBuffer[PATH_MAX + 32];
    platform::SignalSafe::Text path(pathBuffer, sizeof pathBuffer);
    path.add(crashTarget.folder).add("/");
    addDate(path, now, false);
    path.add("_log.txt");
    if (path.overflowed()) return;
    ::mkdir(crashTarget.folder, 0700);
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        platform::SignalSafe::writeAll(fd, crashTarget.header);
    else
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    char stampBuffer[32];
    platform::SignalSafe::Text stamp(stampBuffer, sizeof stampBuffer);
    stamp.add("\n");
    addDate(stamp, now, true);
    platform::SignalSafe::writeAll(fd, stamp.view());
    platform::SignalSafe::writeAll(fd, text);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

SVAppLog& SVAppLog::sharedInstance() {
    return platform::Context::current().shared<SVAppLog>();
}

std::string SVAppLog::headerText() {
    const auto& system = platform::Context::current().service<platform::SystemInfo>();
    return "hostName:" + system.computerName() + "\nmacAdress:" + SVToolManager::macAdress() +
           "\nsystemVersion:" + SVToolManager::systemVersion() + "\n\n";
}

void SVAppLog::write(const std::string& message) {
    if (insideLog) {
        reportFailure(message);
        return;
    }
    InsideLog inside;
    // One reading of the clock names both the file and the entry, so an entry written at midnight never
    // lands in the other day's file.
    const std::string now = NSStringQZ::getTimeStr();
    const std::string folder = SVToolManager::getFilePath("/Log");
    const std::string path = folder + "/" + NSStringQZ::ConvertStrToTime(now, "yyyy-MM-dd") + "_log.txt";
    const bool onlyLineFeeds = message.find_first_not_of('\n') == std::string::npos;
    const std::string entry = onlyLineFeeds
                                  ? message
                                  : "\n" + NSStringQZ::ConvertStrToTime(now, "yyyy-MM-dd HH:mm:ss") +
                                        SVLogRedaction::redactText(message);
    // Counted until it is in the file, so a dying process can wait for it.
    queued_.fetch_add(1);
    queue_.async([this, folder, path, entry] {
        append(folder, path, entry);
        queued_.fetch_sub(1);
    });
}
