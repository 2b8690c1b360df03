// The stored location of a picked file or folder: under the location's file-URL text, the absolute path
// that the tool manager opens later. Only a "file" URL naming something that exists gets one.
#pragma once

#include <optional>
#include <string>

class SVStoredLocation {
public:
    // The file-URL text of a picked path ("file:///home/me/My Notes.txt", a folder ending in "/").
    static std::string fileURLText(const std::string& path);
    // The absolute path the text names, when it is a "file" URL of an existing file or folder.
    static std::optional<std::string> pathOfFileURLText(const std::string& text);
    // Stores the location under the text; a file URL that names nothing loses the location it had.
    static void store(const std::string& text);
};
