#include "platform/foundation/linux/LinuxReachability.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace platform {
namespace {

constexpr unsigned long kRouteUp = 0x0001;     // RTF_UP
constexpr unsigned long kRouteReject = 0x0200; // RTF_REJECT: the kernel's "unreachable" placeholder

bool usable(const std::string& interface, const std::string& flagsHex) {
    std::istringstream in(flagsHex);
    unsigned long flags = 0;
    if (!(in >> std::hex >> flags)) return false;
    return interface != "lo" && (flags & kRouteUp) && !(flags & kRouteReject);
}

// Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names them.
std::optional<bool> ipv4Default(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> interface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask))
            continue;
        if (destination == "00000000" && mask == "00000000" && usable(interface, flags)) return true;
    }
    return false;
}

// Columns: destination, prefix length, source, source prefix length, next hop, metric, reference count,
// use count, flags, interface; no header line.
std::optional<bool> ipv6Default(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags,
            interface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >>
              use >> flags >> interface))
            continue;
        if (destination == std::string(32, '0') && prefix == "00" && usable(interface, flags)) return true;
    }
    return false;
}

} // namespace

Reachability::Status LinuxReachability::status() const {
    const auto v4 = ipv4Default(procNet_ + "/route");
    const auto v6 = ipv6Default(procNet_ + "/ipv6_route");
    if (!v4 && !v6) return Status::Unknown;
    return v4.value_or(false) || v6.value_or(false) ? Status::Reachable : Status::NotReachable;
}

} // namespace platform
