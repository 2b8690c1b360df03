#include "platform/foundation/linux/LinuxSystemFiles.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr unsigned long kRouteUp = 0x1;
// The kernel's "unreachable" placeholder: a default route that only refuses.
constexpr unsigned long kRouteReject = 0x200;

std::string unquote(const std::string& value) {
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
        return value;
    const bool escapes = value.front() == '"';
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (escapes && value[i] == '\\' && i + 2 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

// Route flags are hex; a malformed field counts as a route that is down.
bool isUp(const std::string& hexFlags) {
    if (hexFlags.empty() || hexFlags.size() > 8 ||
        hexFlags.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long flags = std::stoul(hexFlags, nullptr, 16);
    return (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

// /proc/net/route: "Iface Destination Gateway Flags ..." with the destination in hex; 00000000 is default.
std::optional<std::string> ipv4Default(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        if (destination == "00000000" && iface != "lo" && isUp(flags)) return iface;
    }
    return std::nullopt;
}

// /proc/net/ipv6_route: destination, prefix length, source, source length, next hop, metric, reference
// count, use, flags, device; ::/0 is default.
std::optional<std::string> ipv6Default(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, nextHop, metric, references, use, flags, iface;
        if (!(fields >> destination >> length >> source >> sourceLength >> nextHop >> metric >> references >>
              use >> flags >> iface))
            continue;
        if (destination == std::string(32, '0') && length == "00" && iface != "lo" && isUp(flags))
            return iface;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::map<std::string, std::string>> readKeyValueFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        values[line.substr(0, equals)] = unquote(line.substr(equals + 1));
    }
    return values;
}

std::optional<std::string> defaultRouteInterface(const LinuxSystemFiles& files) {
    if (auto iface = ipv4Default(files.ipv4Routes)) return iface;
    return ipv6Default(files.ipv6Routes);
}

} // namespace platform
