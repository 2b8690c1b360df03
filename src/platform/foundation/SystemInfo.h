// What the app tells about the computer it runs on: its user-visible name, the operating system's
// version, the fields of the system's version file and the primary Ethernet port with its hardware
// address. The log's header and the server requests carry these texts.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

struct NetworkPort {
    std::string name;
    // The hardware address as the system writes it, such as "0a:1b:2c:3d:4e:5f".
    std::string address;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    virtual std::string computerName() const = 0;
    // A human-readable text such as "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-18-amd64".
    virtual std::string operatingSystemVersion() const = 0;
    // The key-value pairs of the system's version file; none when it cannot be read.
    virtual std::optional<std::map<std::string, std::string>> versionProperties() const = 0;
    // The port the computer is known by: the one carrying the default route, else the first physical
    // port by name; none on a computer without one.
    virtual std::optional<NetworkPort> primaryEthernetPort() const = 0;
};

} // namespace platform
