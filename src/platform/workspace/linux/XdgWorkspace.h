// The workspace on Linux desktops: runs the desktop's opener (xdg-open) with the address or path as its
// one argument; the opener shows its own message when no application takes it. Files are revealed by the
// desktop's file manager where one answers on the session bus.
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
    // Through the session bus's file manager (FileManager1.ShowItems), else the opener on the folder.
    bool revealFile(const std::string& path) override;

    // Whether the text has a scheme and holds no blank or control character.
    static bool isURL(const std::string& text);

private:
    bool open(const std::string& argument, const std::string& what);
    // The absolute form of the path; empty (logged) when nothing exists there.
    static std::string existing(const std::string& path);

    ProcessSpawner& spawner_;
    std::string opener_;
};

} // namespace platform
