// UUID texts as the Bluetooth LE port hands them out: upper case, whatever case BlueZ uses.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace platform::bluez {

inline std::string upperUuid(std::string uuid) {
    std::transform(uuid.begin(), uuid.end(), uuid.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return uuid;
}

} // namespace platform::bluez
