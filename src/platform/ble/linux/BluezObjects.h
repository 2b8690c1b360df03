// What BlueZ exports, as last heard: object paths with their interfaces and properties, kept up to date
// from GetManagedObjects, InterfacesAdded/Removed and PropertiesChanged. Reads never throw: a property of
// another type than expected reads as absent.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <sdbus-c++/sdbus-c++.h>
#include <string>
#include <vector>

namespace platform {

namespace bluez {
constexpr const char* kService = "org.bluez";
constexpr const char* kAdapter = "org.bluez.Adapter1";
constexpr const char* kDevice = "org.bluez.Device1";
constexpr const char* kGattService = "org.bluez.GattService1";
constexpr const char* kGattCharacteristic = "org.bluez.GattCharacteristic1";
// A device the input service drives (a HID-over-GATT mouse as the desktop's pointer).
constexpr const char* kInput = "org.bluez.Input1";
} // namespace bluez

class BluezObjects {
public:
    using Properties = std::map<std::string, sdbus::Variant>;
    using Interfaces = std::map<std::string, Properties>;
    using Managed = std::map<sdbus::ObjectPath, Interfaces>;

    void replace(const Managed& managed);
    void add(const std::string& path, const Interfaces& interfaces);
    void remove(const std::string& path, const std::vector<std::string>& interfaces);
    void change(const std::string& path, const std::string& interface, const Properties& changed,
                const std::vector<std::string>& invalidated);

    bool has(const std::string& path, const std::string& interface) const;
    // Paths that carry the interface, in path order; with `parentProperty`, only those whose object-path
    // property of that name is `parent` (a device's services, a service's characteristics).
    std::vector<std::string> withInterface(const std::string& interface, const char* parentProperty = nullptr,
                                           const std::string& parent = {}) const;

    std::optional<bool> boolean(const std::string& path, const std::string& interface,
                                const std::string& name) const;
    std::optional<std::string> text(const std::string& path, const std::string& interface,
                                    const std::string& name) const;
    std::optional<std::uint16_t> uint16(const std::string& path, const std::string& interface,
                                        const std::string& name) const;
    std::vector<std::string> texts(const std::string& path, const std::string& interface,
                                   const std::string& name) const;
    std::optional<std::string> objectPath(const std::string& path, const std::string& interface,
                                          const std::string& name) const;

private:
    const sdbus::Variant* find(const std::string& path, const std::string& interface,
                               const std::string& name) const;
    template <typename T>
    std::optional<T> read(const std::string& path, const std::string& interface,
                          const std::string& name) const;

    std::map<std::string, Interfaces> objects_;
};

} // namespace platform
