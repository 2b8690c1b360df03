// The workspace of tests: records what the app asked to open and opens nothing.
#pragma once

#include "platform/workspace/Workspace.h"

#include <vector>

namespace platform {

class RecordingWorkspace : public Workspace {
public:
    bool openURL(const std::string& url) override {
        openedURLs.push_back(url);
        return true;
    }
    bool openFile(const std::string& path) override {
        openedFiles.push_back(path);
        return true;
    }

    bool launchApplication(const std::string& desktopFileId) override {
        launchedApplications.push_back(desktopFileId);
        return true;
    }

    bool revealFile(const std::string& path) override {
        revealedFiles.push_back(path);
        return true;
    }

    std::vector<std::string> openedURLs;
    std::vector<std::string> revealedFiles;
    std::vector<std::string> launchedApplications;
    std::vector<std::string> openedFiles;
};

} // namespace platform
