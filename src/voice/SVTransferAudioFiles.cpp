#include "voice/SVTransferAudioFiles.h"

#include "core/SVToolManager.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Log.h"

#include <filesystem>

std::string SVTransferAudioFiles::audioName(const std::string& pathText, const std::string& fallback) {
    const auto slash = pathText.rfind('/');
    std::string name = slash == std::string::npos ? pathText : pathText.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return name.empty() ? fallback : name;
}

std::string SVTransferAudioFiles::folder(bool create) {
    const std::string path = SVToolManager::getFilePath(kFolder);
    if (create && !platform::makeDirectories(path))
        platform::Log::write("transcription: cannot make the folder " + path);
    return path;
}

std::string SVTransferAudioFiles::freeResultPath(const std::string& name) {
    const std::string base = folder() + "/" + name;
    std::string path = base + ".txt";
    std::error_code error;
    for (long n = 1; std::filesystem::exists(path, error); ++n)
        path = base + "_" + std::to_string(n) + ".txt";
    return path;
}

bool SVTransferAudioFiles::writeResult(const std::string& path, const std::string& text) {
    const std::string failure = platform::writeFileAtomically(path, std::string(kResultHeading) + "\n" + text,
                                                              {.mode = 0644, .beforeRename = {}});
    // The text itself stays out of the log: only its size.
    if (!failure.empty())
        platform::Log::write("transcription: result of " + std::to_string(text.size()) +
                             " bytes not written to " + path + ": " + failure);
    return failure.empty();
}
