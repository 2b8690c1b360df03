#include "core/uncaughtExceptionHandler.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Log.h"

std::string crashReportText(const SVException& exception) {
    std::string stack;
    for (const std::string& symbol : exception.callStackSymbols) {
        if (!stack.empty()) stack += '\n';
        stack += symbol;
    }
    return std::string(kCrashReportName) + exception.name + std::string(kCrashReportReason) +
           exception.reason + std::string(kCrashReportStack) + stack;
}

std::string crashReportFolder() {
    return SVToolManager::getFilePath("Crash");
}

void uncaughtExceptionHandler(const SVException& exception) {
    const std::string name = NSStringQZ::ConvertStrToTime(NSStringQZ::getTimeStr(), "yyyy-MM-dd-HH-mm_ss") +
                             std::string(kCrashReportSuffix);
    const std::string path = crashReportFolder() + "/" + name;
    if (std::string error = platform::writeFileAtomically(path, crashReportText(exception)); !error.empty())
        platform::Log::write("crash report not written: " + error);
}
