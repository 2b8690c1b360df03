/*
 * Converts between picked paths and file-URL texts, and keeps the path in the user defaults with
 * the text as its key.
 */
#include "voice/SVStoredLocation.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <filesystem>

namespace {

constexpr std::string_view kScheme = "file://";

} // namespace

// The path is not percent-encoded, so spaces stay as they are. A path that cannot be examined
// counts as no folder and gets no slash.
std::string SVStoredLocation::fileURLText(const std::string& path) {
    std::error_code error;
    const bool folder = std::filesystem::is_directory(path, error);
    return std::string(kScheme) + path + (folder && !path.ends_with('/') ? "/" : "");
}

std::optional<std::string> SVStoredLocation::pathOfFileURLText(const std::string& text) {
    if (!text.starts_with(kScheme)) return std::nullopt;
    const std::string path = text.substr(kScheme.size());
    std::error_code error;
    if (!path.starts_with('/') || !std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

void SVStoredLocation::store(const std::string& text) {
    auto& defaults = platform::Context::current().userDefaults();
    const auto path = pathOfFileURLText(text);
    if (!path) {
        platform::Log::write("stored location: none for '" + text +
                             "', not a file URL of something that exists");
        // Only a file URL's own entry goes: a typed text may be the name of an unrelated setting.
        if (text.starts_with(kScheme)) defaults.removeObjectForKey(text);
        return;
    }
    defaults.setObject(text, *path);
}
