#include "platform/system/linux/XdgAutostart.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/DesktopIdentity.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// A string value of a desktop file with its escapes (\s \n \t \r \\) read.
std::string unescapeValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return out;
}

struct EntryKeys {
    std::string exec;
    bool hidden = false;
};

// The keys of the [Desktop Entry] group that decide what an entry starts.
EntryKeys readEntry(const fs::path& path) {
    EntryKeys keys;
    std::ifstream in(path);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        auto key = line.substr(0, equals);
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        auto value = line.substr(equals + 1);
        while (!value.empty() && value.front() == ' ')
            value.erase(0, 1);
        if (key == "Exec") keys.exec = unescapeValue(value);
        if (key == "Hidden") keys.hidden = value == "true";
    }
    return keys;
}

} // namespace

XdgAutostart::XdgAutostart(Folders folders, Entry entry, ProcessSpawner* spawner)
    : folder_(std::move(folders.user)), systemFolder_(std::move(folders.system)),
      stagingFolder_(std::move(folders.staging)), entry_(std::move(entry)), spawner_(spawner),
      entryPath_(folder_ + "/" + entry_.desktopId + ".desktop") {}

XdgAutostart XdgAutostart::forThisProgram(Context& context) {
    auto& paths = context.paths();
    ProcessSpawner* spawner =
        context.hasService<ProcessSpawner>() ? &context.service<ProcessSpawner>() : nullptr;
    return XdgAutostart({paths.autostart(), paths.systemAutostart(), paths.caches()},
                        {DesktopIdentity::ofRunningProgram(context.config().value("bundleIdentifier")).id,
                         Paths::executable()},
                        spawner);
}

std::string XdgAutostart::execProgram(const std::string& value) {
    std::size_t i = value.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    std::string program;
    if (value[i] != '"') {
        const auto end = value.find_first_of(" \t", i);
        program = value.substr(i, end == std::string::npos ? std::string::npos : end - i);
    } else {
        for (++i;; ++i) {
            if (i >= value.size()) return {};
            if (value[i] == '"') break;
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            program += value[i];
        }
    }
    std::string unpercented;
    for (std::size_t k = 0; k < program.size(); ++k) {
        unpercented += program[k];
        if (program[k] == '%' && k + 1 < program.size() && program[k + 1] == '%') ++k;
    }
    return unpercented;
}

std::string XdgAutostart::entryText() const {
    return "[Desktop Entry]\nType=Application\nName=" + entry_.desktopId +
           "\nExec=" + DesktopIdentity::execArgument(entry_.executable) +
           "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

bool XdgAutostart::isOurEntryPresent() const {
    std::error_code error;
    return fs::is_regular_file(entryPath_, error);
}

bool XdgAutostart::isStartedByAnotherEntry() const {
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    if (error || entry_.executable.empty()) return false;
    for (const auto& file : it) {
        if (file.path() == fs::path(entryPath_) || file.path().extension() != ".desktop") continue;
        const auto keys = readEntry(file.path());
        if (!keys.hidden && execProgram(keys.exec) == entry_.executable) return true;
    }
    return false;
}

bool XdgAutostart::setEnabled(bool enabled) {
    std::error_code error;
    if (!enabled) {
        fs::remove(entryPath_, error);
        if (error) Log::write("autostart: cannot remove the entry: " + error.message());
        return !error;
    }
    if (!makeDirectories(folder_, 0700)) {
        Log::write("autostart: the autostart folder cannot be made");
        return false;
    }
    const std::string failure = writeFileAtomically(entryPath_, entryText(), {0644, {}});
    if (!failure.empty()) Log::write("autostart: cannot write the entry: " + failure);
    return failure.empty();
}

bool XdgAutostart::installForAllUsers(std::function<void(bool)> done) {
    if (!spawner_) return false;
    // pkexec runs install(1) on a copy we wrote into a folder only we can write; nothing goes through a
    // shell.
    if (!makeDirectories(stagingFolder_, 0700)) return false;
    const std::string staged = stagingFolder_ + "/" + entry_.desktopId + ".desktop";
    if (!writeFileAtomically(staged, entryText(), {0644, {}}).empty()) return false;
    const std::vector<std::string> argv = {
        "pkexec", "install", "-D", "-m", "0644", staged, systemFolder_ + "/" + entry_.desktopId + ".desktop"};
    return spawner_->spawn(argv, [done = std::move(done), staged](int status) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        if (done) done(status == 0);
    });
}

} // namespace platform
