#include "platform/foundation/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v == '/' ? std::string(v) : fallback;
}

std::string homeFolder() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs: a quoted path that may start with $HOME.
std::string documentsFromUserDirs(const std::string& configHome, const std::string& home) {
    std::ifstream in(configHome + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value.front() == '/' && value != home && value != home + "/") return value;
    }
    return {};
}

std::string executableFolder() {
    const std::string path = Paths::executable();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

std::string Paths::executable() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string Paths::programModule(const std::string& fileName) {
    const std::filesystem::path folder = std::filesystem::path(executable()).parent_path();
    std::error_code error;
    if (std::filesystem::exists(folder / fileName, error)) return (folder / fileName).string();
    return (folder.parent_path() / "lib/sorvane" / fileName).string();
}

std::string Paths::appending(std::string folder, std::string_view relative) {
    if (folder.empty()) return folder;
    while (!relative.empty()) {
        const std::size_t slash = std::min(relative.find('/'), relative.size());
        if (slash > 0) folder += "/" + std::string(relative.substr(0, slash));
        relative.remove_prefix(std::min(slash + 1, relative.size()));
    }
    return folder;
}

PathRoots Paths::desktopRoots(const std::string& application) {
    PathRoots roots;
    roots.home = homeFolder();
    const std::string configHome = envOr("XDG_CONFIG_HOME", roots.home + "/.config");
    const std::string cacheHome = envOr("XDG_CACHE_HOME", roots.home + "/.cache");
    roots.documents = documentsFromUserDirs(configHome, roots.home);
    if (roots.documents.empty()) roots.documents = roots.home + "/Documents";
    roots.caches = cacheHome + "/" + application;
    roots.config = configHome + "/" + application;
    roots.temporary = envOr("TMPDIR", "/tmp");
    roots.autostart = configHome + "/autostart";
    // Only the first of the system's configuration folders counts; a relative one is ignored as above.
    const std::string dirs = envOr("XDG_CONFIG_DIRS", "/etc/xdg");
    roots.systemAutostart = dirs.substr(0, dirs.find(':')) + "/autostart";
    // An installed program keeps its resources in ../share/<application>; a build tree beside the binary.
    const std::string exe = executableFolder();
    const std::string installed = exe + "/../share/" + application + "/resources";
    roots.resources = isFolder(exe + "/resources") ? exe + "/resources" : installed;
    return roots;
}

} // namespace platform
