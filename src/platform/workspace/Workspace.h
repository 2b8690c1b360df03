// Hands addresses and files to the desktop, which opens them with the user's default application (the
// browser for web addresses), and shows files in the file manager.
#pragma once

#include <string>

namespace platform {

class Workspace {
public:
    virtual ~Workspace() = default;
    // False when the text is no URL (no scheme, blanks or control characters) or nothing could be started.
    virtual bool openURL(const std::string& url) = 0;
    // False when nothing exists at the path or nothing could be started.
    virtual bool openFile(const std::string& path) = 0;
    // Starts the installed application of that desktop-file id ("com.example.App.desktop"); false when none
    // is installed or it could not be started.
    virtual bool launchApplication(const std::string& desktopFileId) = 0;
    // Shows the file selected in the file manager; false when nothing exists at the path or nothing could
    // be started.
    virtual bool revealFile(const std::string& path) = 0;
};

} // namespace platform
