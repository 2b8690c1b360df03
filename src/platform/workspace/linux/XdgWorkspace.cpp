#include "platform/workspace/linux/XdgWorkspace.h"

#include "platform/foundation/Log.h"
#include "platform/workspace/linux/FileManagerReveal.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gio/gdesktopappinfo.h>

namespace platform {

bool XdgWorkspace::isURL(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    const bool schemeOk = std::all_of(text.begin(), text.begin() + colon, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    const bool bodyOk = std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    return schemeOk && bodyOk;
}

bool XdgWorkspace::openURL(const std::string& url) {
    if (!isURL(url)) {
        // The address itself may carry a secret, so the log names only the failure.
        Log::write("not opened: the text is no URL");
        return false;
    }
    return open(url, "an address of scheme " + url.substr(0, url.find(':')));
}

std::string XdgWorkspace::existing(const std::string& path) {
    std::error_code error;
    // An absolute path starts with "/", so the opener can never take it for an option.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || path.empty() || !std::filesystem::exists(absolute, error)) {
        Log::write("not opened: nothing exists at " + path);
        return {};
    }
    return absolute.lexically_normal().string();
}

bool XdgWorkspace::openFile(const std::string& path) {
    const std::string absolute = existing(path);
    return !absolute.empty() && open(absolute, absolute);
}

bool XdgWorkspace::revealFile(const std::string& path) {
    const std::string absolute = existing(path);
    if (absolute.empty()) return false;
    if (FileManagerReveal::showItem(absolute)) return true;
    const std::string folder = std::filesystem::path(absolute).parent_path().string();
    return open(folder, folder);
}

bool XdgWorkspace::open(const std::string& argument, const std::string& what) {
    return spawner_.spawn({opener_, argument}, [opener = opener_, what](int status) {
        if (status != 0)
            Log::write(opener + " could not open " + what + " (exit status " + std::to_string(status) + ")");
    });
}

bool XdgWorkspace::launchApplication(const std::string& desktopFileId) {
    if (desktopFileId.empty()) return false;
    GDesktopAppInfo* info = g_desktop_app_info_new(desktopFileId.c_str());
    if (!info) return false;
    GError* error = nullptr;
    const bool launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    if (!launched) {
        Log::write("workspace: cannot start " + desktopFileId + ": " +
                   (error ? error->message : "unknown error"));
        g_clear_error(&error);
    }
    g_object_unref(info);
    return launched;
}

} // namespace platform
