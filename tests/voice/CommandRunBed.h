// What the tests of running voice commands share: a test context whose workspace, pasteboard and key
// poster record what the commands did, and a folder on disk to stand for a picked location.
#pragma once

#include "platform/input/FakeKeyPoster.h"
#include "platform/pasteboard/MemoryPasteboard.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "support/TestContext.h"
#include "voice/SVStoredLocation.h"

#include <filesystem>
#include <string>

namespace voicetest {

struct CommandRunBed {
    CommandRunBed() { std::filesystem::create_directories(folder); }

    // Stores the location of `path` as the command editor does, under its file-URL text, which it returns.
    std::string storeLocation(const std::string& path) {
        const std::string key = SVStoredLocation::fileURLText(path);
        SVStoredLocation::store(key);
        return key;
    }

    platform::TestContext context;
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    platform::MemoryPasteboard& pasteboard =
        context.setService<platform::Pasteboard>(std::make_unique<platform::MemoryPasteboard>());
    platform::FakeKeyPoster& keys =
        context.setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());
    const std::string folder = context.paths().documents() + "/Projects";
};

} // namespace voicetest
