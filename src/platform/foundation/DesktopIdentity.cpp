#include "platform/foundation/DesktopIdentity.h"

#include "platform/foundation/Paths.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace platform {
namespace {

// Characters the desktop's Exec parsing splits on or expands, so an argument holding one is quoted.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters that stay special inside the double quotes and take a backslash there.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";
constexpr const char* kSourceTreeSuffix = ".Devel";

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The entry's string value: a backslash, and the control characters a path may hold, written as escapes.
constexpr std::pair<char, std::string_view> kStringEscapes[] = {
    {'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};

std::string stringValue(const std::string& text) {
    std::string value;
    for (const char c : text) {
        const auto* escape = std::find_if(std::begin(kStringEscapes), std::end(kStringEscapes),
                                          [c](const auto& e) { return e.first == c; });
        if (escape != std::end(kStringEscapes))
            value += escape->second;
        else
            value += c;
    }
    return value;
}

} // namespace

std::string DesktopIdentity::execArgument(const std::string& argument) {
    const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    std::string line = quoted ? "\"" : "";
    for (const char c : argument) {
        if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) line += '\\';
        line += c == '%' ? "%%" : std::string(1, c);
    }
    if (quoted) line += '"';
    return stringValue(line);
}

DesktopIdentity DesktopIdentity::of(const std::string& executable, const std::string& installedId) {
    const std::string entries = folderOf(folderOf(executable)) + "/share/applications/";
    const bool installed = isFile(entries + installedId + ".desktop");
    return {installed ? installedId : installedId + kSourceTreeSuffix, execArgument(executable), installed};
}

DesktopIdentity DesktopIdentity::ofRunningProgram(const std::string& installedId) {
    return of(Paths::executable(), installedId);
}

} // namespace platform
