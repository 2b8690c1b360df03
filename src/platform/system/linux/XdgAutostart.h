// Start at login on the desktop: an XDG autostart entry named after the program's desktop id, in the
// user's autostart folder, that runs the program's executable. Installing the same entry for every user
// goes through pkexec, as the system folder belongs to root.
#pragma once

#include "platform/system/ProcessSpawner.h"

#include <functional>
#include <string>

namespace platform {

class Context;

class XdgAutostart {
public:
    struct Entry {
        // The entry's file name without ".desktop".
        std::string desktopId;
        // What the entry runs: an absolute path.
        std::string executable;
    };

    struct Folders {
        std::string user;
        std::string system;
        // Where the system-wide copy is staged for pkexec: a folder of ours.
        std::string staging;
    };

    XdgAutostart(Folders folders, Entry entry, ProcessSpawner* spawner);
    // This program's entry, named by its desktop identity (the installed id, or the source tree's own) and
    // running the running executable, in the context's autostart folders.
    static XdgAutostart forThisProgram(Context& context);

    const std::string& entryPath() const { return entryPath_; }
    // True when our own entry exists, or another entry of the folder that is not hidden runs our
    // executable (the user made one by hand or through the desktop's settings).
    bool isOurEntryPresent() const;
    bool isStartedByAnotherEntry() const;
    // Writes (atomically) or removes our entry; false when the folder or the file could not be changed.
    bool setEnabled(bool enabled);
    // Asks pkexec to install our entry into the system-wide folder. False when pkexec could not be
    // started; else `done` hears whether it succeeded (false when the user refused).
    bool installForAllUsers(std::function<void(bool)> done);

    // The entry's text.
    std::string entryText() const;
    // The program an Exec value runs (its first argument, unquoted and unescaped); empty when malformed.
    static std::string execProgram(const std::string& value);

private:
    std::string folder_;
    std::string systemFolder_;
    std::string stagingFolder_;
    Entry entry_;
    ProcessSpawner* spawner_;
    std::string entryPath_;
};

} // namespace platform
