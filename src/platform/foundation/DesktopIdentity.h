// Who the running program is to the desktop: the desktop-file id it is known by and the Exec line that
// starts it again. An installed program (its entry in ../share/applications beside the executable's
// folder) is known by the installed id; a build in the source tree by an id of its own, so its windows,
// its single instance and its login entry never stand in for the installed program's.
#pragma once

#include <string>

namespace platform {

struct DesktopIdentity {
    // Without ".desktop": "com.sorvane.companion", or "com.sorvane.companion.Devel" in the source tree.
    std::string id;
    // The executable, ready to follow "Exec=" in a desktop entry: quoted and escaped by the entry's rules.
    std::string exec;
    bool installed = false;

    // The identity of the program at `executable` (an absolute path) whose installed entry is
    // `installedId` + ".desktop".
    static DesktopIdentity of(const std::string& executable, const std::string& installedId);
    static DesktopIdentity ofRunningProgram(const std::string& installedId);
    // One argument of an Exec line: quoted where the desktop would split or expand it, with "%" doubled
    // and the backslashes of the quoting escaped once more for the entry's string value.
    static std::string execArgument(const std::string& argument);
    // The file name of the entry: the id followed by ".desktop".
    std::string fileName() const { return id + ".desktop"; }
};

} // namespace platform
