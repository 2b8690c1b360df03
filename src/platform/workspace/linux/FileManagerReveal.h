// Asks the desktop's file manager on the session bus to show a file selected in its folder
// (org.freedesktop.FileManager1.ShowItems).
#pragma once

#include <string>

namespace platform {

class FileManagerReveal {
public:
    FileManagerReveal() = delete;
    // False (logged) when no session bus or no file manager on it answers.
    static bool showItem(const std::string& absolutePath);
};

} // namespace platform
