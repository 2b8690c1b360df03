#include "platform/foundation/linux/RouteReachability.h"

#include <fstream>

namespace platform {
namespace {

bool readable(const std::string& path) {
    return std::ifstream(path).is_open();
}

} // namespace

Reachability::Status RouteReachability::status() const {
    if (defaultRouteInterface(files_)) return Status::Reachable;
    // Without the kernel's tables (a sandbox that hides them) nothing is known either way.
    return readable(files_.ipv4Routes) || readable(files_.ipv6Routes) ? Status::NotReachable
                                                                      : Status::Unknown;
}

} // namespace platform
