// The workspace on Linux desktops: runs the desktop's opener (xdg-open) with the address or path as its
// one argument; the opener shows its own message when no application takes it.
#pragma once

#include "platform/system/ProcessSpawner.h"
#include "platform/workspace/Workspace.h"

namespace platform {

class XdgWorkspace : public Workspace {
public:
    explicit XdgWorkspace(ProcessSpawner& spawner, std::string opener = "xdg-open")
        : spawner_(spawner), opener_(std::move(opener)) {}

    bool openURL(const std::string& url) override;
    bool openFile(const std::string& path) override;
    // Through GIO's desktop app info, which reads the desktop file's Exec into an argument vector.
    bool launchApplication(const std::string& desktopFileId) override;

    // Whether the text has a scheme and holds no blank or control character.
    static bool isURL(const std::string& text);

private:
    bool open(const std::string& argument, const std::string& what);

    ProcessSpawner& spawner_;
    std::string opener_;
};

} // namespace platform
