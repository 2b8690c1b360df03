#include "platform/foundation/linux/LinuxSystemInfo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/utsname.h>
#include <vector>

namespace platform {

namespace {

std::string valueOr(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

std::optional<std::string> portAddress(const std::filesystem::path& port) {
    std::ifstream in(port / "address");
    std::string address;
    if (!std::getline(in, address) || address.empty()) return std::nullopt;
    return address;
}

// Physical ports have a device behind them; bridges, tunnels and loopback do not.
std::vector<std::string> physicalPorts(const std::string& netClass) {
    std::vector<std::string> ports;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(netClass, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (std::filesystem::exists(it->path() / "device", ignored)) ports.push_back(it->path().filename());
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

} // namespace

std::string LinuxSystemInfo::computerName() const {
    if (auto info = readKeyValueFile(files_.machineInfo)) {
        if (std::string pretty = valueOr(*info, "PRETTY_HOSTNAME"); !pretty.empty()) return pretty;
    }
    utsname names{};
    return ::uname(&names) == 0 ? std::string(names.nodename) : std::string();
}

std::string LinuxSystemInfo::operatingSystemVersion() const {
    std::string text;
    if (auto properties = versionProperties()) {
        text = valueOr(*properties, "PRETTY_NAME");
        if (text.empty()) text = valueOr(*properties, "NAME") + " " + valueOr(*properties, "VERSION");
    }
    utsname names{};
    if (::uname(&names) != 0) return text;
    const std::string kernel = std::string(names.sysname) + " " + names.release;
    return text.empty() ? kernel : text + "; " + kernel;
}

std::optional<std::map<std::string, std::string>> LinuxSystemInfo::versionProperties() const {
    if (auto properties = readKeyValueFile(files_.osRelease)) return properties;
    return readKeyValueFile(files_.osReleaseFallback);
}

std::optional<NetworkPort> LinuxSystemInfo::primaryEthernetPort() const {
    const std::vector<std::string> ports = physicalPorts(files_.netClass);
    std::vector<std::string> candidates;
    if (auto routed = defaultRouteInterface(files_);
        routed && std::find(ports.begin(), ports.end(), *routed) != ports.end())
        candidates.push_back(*routed);
    candidates.insert(candidates.end(), ports.begin(), ports.end());
    for (const std::string& name : candidates) {
        if (auto address = portAddress(std::filesystem::path(files_.netClass) / name))
            return NetworkPort{name, *address};
    }
    return std::nullopt;
}

} // namespace platform
