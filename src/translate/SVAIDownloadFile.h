// Where a file the AI page offers lands: its name (the server's, else one made from the response's type or
// its address), a free place for it in the Documents folder that never replaces a file already there, and
// the copy to the place the user chose, which replaces it atomically.
#pragma once

#include <string>

class SVAIDownloadFile {
public:
    SVAIDownloadFile() = delete;

    // The suggested name unless it is empty or "Unknown"; else the time stamp with the extension of a
    // known type; else the address's last path component. Always a safe base name ("download" at worst).
    static std::string fileName(const std::string& suggested, const std::string& mimeType,
                                const std::string& url);
    // `name` in `folder`, or "name 2.ext", "name 3.ext", ... when that is taken.
    static std::string freePath(const std::string& folder, const std::string& name);
    // Copies `source` over `target` through a temporary file beside it; an empty text on success, else what
    // failed (the old target is then untouched).
    static std::string copyReplacing(const std::string& source, const std::string& target);
};
