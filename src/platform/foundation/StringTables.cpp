#include "platform/foundation/StringTables.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/PreferredLanguages.h"

#include <filesystem>

namespace platform {

namespace {

// Folder names come from our own tables and the locale; neither may lead out of the strings folder.
bool isFolderName(const std::string& folder) {
    return !folder.empty() && folder.find('/') == std::string::npos && folder != "..";
}

} // namespace

StringTables::StringTables() : StringTables(PreferredLanguages::fromEnvironment()) {}

StringTables::StringTables(std::vector<std::string> preferredLanguages)
    : preferred_(std::move(preferredLanguages)) {}

std::string StringTables::path(const std::string& folder) const {
    return Context::current().paths().resource("strings/" + folder + ".lproj/Localizable.strings");
}

const std::optional<StringsFile::Table>& StringTables::table(const std::string& folder) {
    auto it = tables_.find(folder);
    if (it == tables_.end())
        it = tables_.emplace(folder, isFolderName(folder) ? StringsFile::load(path(folder)) : std::nullopt)
                 .first;
    return it->second;
}

std::optional<std::string> StringTables::lookup(const std::string& folder, const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto& entries = table(folder);
    if (!entries) return std::nullopt;
    auto it = entries->find(key);
    if (it == entries->end()) return std::nullopt;
    return it->second;
}

std::string StringTables::textIn(const std::optional<std::string>& folder, const std::string& key) {
    return lookup(folder ? *folder : preferredFolder(), key).value_or(key);
}

void StringTables::selectFolder(std::optional<std::string> folder) {
    std::lock_guard lock(mutex_);
    selectedFolder_ = std::move(folder);
}

std::string StringTables::localized(const std::string& key) {
    std::optional<std::string> folder;
    {
        std::lock_guard lock(mutex_);
        folder = selectedFolder_;
    }
    return textIn(folder, key);
}

std::string StringTables::preferredFolder() {
    std::lock_guard lock(mutex_);
    if (preferredFolder_) return *preferredFolder_;
    auto shipped = [&](const std::string& folder) {
        std::error_code ignored;
        return isFolderName(folder) && std::filesystem::is_regular_file(path(folder), ignored);
    };
    for (const auto& tag : preferred_) {
        for (const std::string& folder : {tag, tag.substr(0, tag.find('-'))}) {
            if (shipped(folder)) return *(preferredFolder_ = folder);
        }
    }
    return *(preferredFolder_ = kDevelopmentFolder);
}

} // namespace platform
