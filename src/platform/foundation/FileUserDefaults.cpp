#include "platform/foundation/FileUserDefaults.h"

#include "platform/foundation/Log.h"

#include <cstdio>
#include <sys/stat.h>

namespace platform {

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The first of name.bak, name.bak.2, name.bak.3 ... that does not exist yet.
std::string freeBackupName(const std::string& path) {
    std::string candidate = path + ".bak";
    for (int n = 2; exists(candidate); ++n)
        candidate = path + ".bak." + std::to_string(n);
    return candidate;
}

} // namespace

FileUserDefaults::FileUserDefaults(std::string path, AtomicWriteOptions writeOptions)
    : FileUserDefaults(load(path), path, std::move(writeOptions)) {}

FileUserDefaults::FileUserDefaults(Loaded loaded, const std::string& path, AtomicWriteOptions writeOptions)
    : UserDefaults(std::move(loaded.values)), writable_(loaded.writable), path_(path),
      writeOptions_(std::move(writeOptions)) {}

FileUserDefaults::Loaded FileUserDefaults::load(const std::string& path) {
    if (!exists(path)) return {};
    bool ok = false;
    const std::string text = readWholeFile(path, ok);
    if (ok) {
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) return {std::move(parsed), true};
    }
    const std::string backup = freeBackupName(path);
    if (std::rename(path.c_str(), backup.c_str()) == 0)
        Log::write("settings file " + path + " is unreadable; kept it as " + backup + " and started afresh");
    else {
        // Never write over a file we could neither read nor keep aside.
        Log::write("settings file " + path +
                   " is unreadable and could not be moved aside; settings of this "
                   "session will not be saved");
        return {nlohmann::json::object(), false};
    }
    return {};
}

bool FileUserDefaults::persist(const nlohmann::json& all) {
    if (!writable_) return false;
    // A flush runs inside the setters, often on the Qt loop: whatever fails here is logged and the file
    // from the last good flush stays, but nothing may escape.
    std::string error;
    try {
        error = writeFileAtomically(path_, all.dump(2), writeOptions_);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) return true;
    Log::write("cannot save settings: " + error);
    return false;
}

} // namespace platform
