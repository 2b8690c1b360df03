#include "voice/SVCmdService.h"

#include "core/SVToolManager.h"
#include "core/net/SVURLEncoding.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/workspace/Workspace.h"

#include <filesystem>

SVCmdService& SVCmdService::sharedInstance() {
    return platform::Context::current().shared<SVCmdService>();
}

bool SVCmdService::openFileWithCmdPath(const std::optional<std::string>& target, const std::string& kind) {
    if (!target) return false;
    if (kind == "folder" || kind == "file") return openStoredLocation(*target);
    if (kind == "shortcuts") {
        SVToolManager::sharedInstance().handleShortcut(*target);
    } else if (kind == "text") {
        SVToolManager::sharedInstance().copyAndPaste(*target);
    } else {
        openAddress(*target);
    }
    return true;
}

// The command editor stores, under the location's file-URL text, the absolute path it names.
bool SVCmdService::openStoredLocation(const std::string& target) {
    const auto stored = platform::Context::current().userDefaults().stringForKey(target);
    if (!stored || stored->empty()) {
        platform::Log::write("voice command: no location is stored under " + target);
        return false;
    }
    std::error_code error;
    if (stored->front() != '/' || !std::filesystem::exists(*stored, error)) {
        platform::Log::write("voice command: the location stored under " + target + " is gone");
        return true;
    }
    platform::Context::current().service<platform::Workspace>().openFile(*stored);
    return true;
}

void SVCmdService::openAddress(const std::string& target) {
    const bool hasScheme = target.starts_with("http://") || target.starts_with("https://");
    const std::string address = SVURLEncoding::openableAddress(hasScheme ? target : "http://" + target);
    if (!platform::Context::current().service<platform::Workspace>().openURL(address))
        platform::Log::write("voice command: the address " + address + " could not be opened");
}
