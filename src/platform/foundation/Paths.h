// Where the app's files live: the user's Documents folder (logs, database, screenshots), caches, the
// settings folder, the temporary folder and the read-only resources shipped beside the program. Every
// root is injectable, so tests run in folders of their own.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct PathRoots {
    std::string home;
    std::string documents;
    std::string caches;
    std::string config;
    std::string temporary;
    std::string resources;
    // The desktop's autostart folders: the user's ($XDG_CONFIG_HOME/autostart) and the system-wide one
    // (the first folder of $XDG_CONFIG_DIRS, else /etc/xdg, with /autostart).
    std::string autostart;
    std::string systemAutostart;
};

class Paths {
public:
    explicit Paths(PathRoots roots) : roots_(std::move(roots)) {}

    // The desktop's folders for `application`: Documents from the XDG user-dirs file (else ~/Documents),
    // $XDG_CACHE_HOME and $XDG_CONFIG_HOME (else ~/.cache and ~/.config) with a folder of the
    // application's own, and the resources folder found beside the executable.
    static PathRoots desktopRoots(const std::string& application);
    // The running program's file, symbolic links resolved; empty when the system does not say.
    static std::string executable();
    // A loadable module of the running program: beside it in a build tree; once installed, in the
    // program's own folder of the library directory (lib/sorvane), since a library has no place among the
    // programs.
    static std::string programModule(const std::string& fileName);

    const std::string& home() const { return roots_.home; }
    const std::string& documents() const { return roots_.documents; }
    const std::string& caches() const { return roots_.caches; }
    const std::string& config() const { return roots_.config; }
    const std::string& temporary() const { return roots_.temporary; }
    const std::string& resources() const { return roots_.resources; }
    const std::string& autostart() const { return roots_.autostart; }
    const std::string& systemAutostart() const { return roots_.systemAutostart; }

    // `relative` appended to `folder` component by component, so no separator is doubled and none
    // trails ("/Log" and "Log" give the same); an empty folder (one the desktop does not know) stays empty.
    static std::string appending(std::string folder, std::string_view relative);

    // The path of a shipped resource, such as "config/deployment.json".
    std::string resource(const std::string& relative) const { return roots_.resources + "/" + relative; }

private:
    PathRoots roots_;
};

} // namespace platform
