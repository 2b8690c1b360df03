// The computer's description on Linux: the pretty host name of /etc/machine-info (else the host name),
// os-release and uname for the version, /sys/class/net and the routing table for the Ethernet port.
#pragma once

#include "platform/foundation/SystemInfo.h"
#include "platform/foundation/linux/LinuxSystemFiles.h"

namespace platform {

class LinuxSystemInfo : public SystemInfo {
public:
    explicit LinuxSystemInfo(LinuxSystemFiles files = {}) : files_(std::move(files)) {}

    std::string computerName() const override;
    std::string operatingSystemVersion() const override;
    std::optional<std::map<std::string, std::string>> versionProperties() const override;
    std::optional<NetworkPort> primaryEthernetPort() const override;

private:
    LinuxSystemFiles files_;
};

} // namespace platform
