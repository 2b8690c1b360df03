// The computer description of tests: fixed texts that a test may change.
#pragma once

#include "platform/foundation/SystemInfo.h"

namespace platform {

class FixedSystemInfo : public SystemInfo {
public:
    std::string computerName() const override { return computerName_; }
    std::string operatingSystemVersion() const override { return version_; }
    std::optional<std::map<std::string, std::string>> versionProperties() const override {
        return properties_;
    }
    std::optional<NetworkPort> primaryEthernetPort() const override { return port_; }

    void setComputerName(std::string name) { computerName_ = std::move(name); }
    void setOperatingSystemVersion(std::string version) { version_ = std::move(version); }
    void setVersionProperties(std::optional<std::map<std::string, std::string>> p) {
        properties_ = std::move(p);
    }
    void setPrimaryEthernetPort(std::optional<NetworkPort> port) { port_ = std::move(port); }

private:
    std::string computerName_ = "Test Computer";
    std::string version_ = "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-test";
    std::optional<std::map<std::string, std::string>> properties_ =
        std::map<std::string, std::string>{{"ID", "debian"}, {"VERSION_ID", "12"}};
    std::optional<NetworkPort> port_ = NetworkPort{"enp3s0", "0a:1b:2c:3d:4e:5f"};
};

} // namespace platform
