#include "core/SVAppLog.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVLogRedaction.h"
#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/FileHandle.h"
#include "platform/foundation/SystemInfo.h"

#include <cstdio>
#include <filesystem>
#include <span>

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

} // namespace

SVAppLog::SVAppLog() : queue_("app log") {}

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
    queue_.async([folder, path, entry] { append(folder, path, entry); });
}
