#include "device/protocol/shakeDurationTenths.h"

#include <cmath>

std::int64_t shakeDurationTenths(double seconds) {
    const double tenths = std::trunc(seconds * 10);
    const bool representable = std::isfinite(tenths) && std::fabs(tenths) < 9.2e18;
    return representable ? static_cast<std::int64_t>(tenths) : 0;
}
