// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary file in the
// same folder, are flushed to disk, and replace the target by rename.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct AtomicWriteOptions {
    unsigned mode = 0600;
    // Called after the temporary file is complete and before the rename; lets tests stop the process there.
    std::function<void()> beforeRename;
};

// Returns an empty text on success, else what failed.
std::string writeFileAtomically(const std::string& path, std::string_view bytes,
                                const AtomicWriteOptions& options = {});

// Creates the folder and its parents with the given mode; true when it exists afterwards.
bool makeDirectories(const std::string& path, unsigned mode = 0700);

// Reads a whole file; nullopt-like empty flag through `ok`.
std::string readWholeFile(const std::string& path, bool& ok);

} // namespace platform
