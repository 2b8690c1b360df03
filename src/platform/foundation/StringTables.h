// The per-language UI string tables shipped among the resources (strings/<folder>.lproj/Localizable.strings),
// each read once when first asked for, and the choice of a table by the user's preferred languages.
#pragma once

#include "platform/foundation/StringsFile.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class StringTables {
public:
    // The table the platform falls back to when no preferred language has one.
    static constexpr const char* kDevelopmentFolder = "en";

    // Preferred languages from the session's locale settings.
    StringTables();
    explicit StringTables(std::vector<std::string> preferredLanguages);
    virtual ~StringTables() = default;

    // The entry of `key` in the table of `folder` ("zh-Hans", "en"); nothing when the table or the entry
    // is missing, or the table is broken.
    std::optional<std::string> lookup(const std::string& folder, const std::string& key);

    // The entry of `key` in the table of `folder`, or in the one the preferred languages choose when no
    // folder is given; the key itself when that table lacks it.
    std::string textIn(const std::optional<std::string>& folder, const std::string& key);

    // The table the user chose for the UI; none (the start) lets the preferred languages choose. The
    // language choice above the platform keeps it current, so the layers below it can show UI texts.
    void selectFolder(std::optional<std::string> folder);
    // `key` in the UI table: the selected one, else the preferred one.
    std::string localized(const std::string& key);

    const std::vector<std::string>& preferredLanguages() const { return preferred_; }

    // The shipped table that the preferred languages choose: the first language with a table of its own
    // tag, or else of its language alone ("de-AT" takes "de"); the development table when none has one.
    std::string preferredFolder();

private:
    const std::optional<StringsFile::Table>& table(const std::string& folder);
    std::string path(const std::string& folder) const;

    // Guarded, so a text built off the main thread never races the cache of a page's lookup.
    std::mutex mutex_;
    std::vector<std::string> preferred_;
    std::map<std::string, std::optional<StringsFile::Table>> tables_;
    std::optional<std::string> preferredFolder_;
    std::optional<std::string> selectedFolder_;
};

} // namespace platform
