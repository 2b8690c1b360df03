#include "platform/foundation/linux/RouteReachability.h"

#include <unistd.h>

namespace platform {

bool RouteReachability::isReachable() const {
    const bool tableReadable =
        access(files_.ipv4Routes.c_str(), R_OK) == 0 || access(files_.ipv6Routes.c_str(), R_OK) == 0;
    return !tableReadable || defaultRouteInterface(files_).has_value();
}

} // namespace platform
