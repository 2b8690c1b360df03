#include "translate/SVAIDownloadFile.h"

#include "General/QZKit/NSString+QZ.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/SafeFileName.h"
#include "platform/foundation/URLText.h"

#include <array>
#include <filesystem>
#include <utility>

namespace {

// The extension a response of that type gets when the server names no file.
constexpr std::array<std::pair<const char*, const char*>, 5> kExtensions = {{
    {"application/vnd.ms-word", ".docx"},
    {"application/vnd.ms-excel", ".xlsx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation", ".pptx"},
    {"image/png", ".png"},
    {"attachment/file", ".xlsx"},
}};

std::string lastPathComponent(const std::string& url) {
    const std::string path = platform::URLText::withoutQuery(url);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string SVAIDownloadFile::fileName(const std::string& suggested, const std::string& mimeType,
                                       const std::string& url) {
    std::string name = suggested;
    if (name.empty() || name == "Unknown") {
        name = lastPathComponent(url);
        for (const auto& [type, extension] : kExtensions)
            if (mimeType == type) name = NSStringQZ::getTimeStr() + extension;
    }
    name = platform::safeBaseName(name);
    return name.empty() ? "download" : name;
}

std::string SVAIDownloadFile::freePath(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path base(name);
    fs::path candidate = fs::path(folder) / base;
    std::error_code error;
    for (int number = 2; fs::exists(candidate, error); ++number)
        candidate = fs::path(folder) /
                    (base.stem().string() + " " + std::to_string(number) + base.extension().string());
    return candidate.string();
}

std::string SVAIDownloadFile::copyReplacing(const std::string& source, const std::string& target) {
    bool ok = false;
    const std::string bytes = platform::readWholeFile(source, ok);
    if (!ok) return "cannot read " + source;
    platform::AtomicWriteOptions options;
    options.mode = 0644;
    return platform::writeFileAtomically(target, bytes, options);
}
