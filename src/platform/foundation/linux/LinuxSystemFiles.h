// Where the Linux backends read the computer's description and its routes; tests point these at
// folders of their own.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

struct LinuxSystemFiles {
    std::string osRelease = "/etc/os-release";
    std::string osReleaseFallback = "/usr/lib/os-release";
    std::string machineInfo = "/etc/machine-info";
    std::string netClass = "/sys/class/net";
    std::string ipv4Routes = "/proc/net/route";
    std::string ipv6Routes = "/proc/net/ipv6_route";
};

// The KEY=value lines of an os-release style file, quotes and backslash escapes undone; none when the
// file cannot be read.
std::optional<std::map<std::string, std::string>> readKeyValueFile(const std::string& path);

// The interface that carries the default route, IPv4 first, loopback never; none when there is no route.
std::optional<std::string> defaultRouteInterface(const LinuxSystemFiles& files);

} // namespace platform
