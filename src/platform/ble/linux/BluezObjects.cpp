/*
 * Caches the BlueZ object tree as path, then interface, then property. The writing methods apply
 * what the bus reports, while the reading methods all look things up in the same map. Typed reads
 * go through `read`, which uses `find`, so a missing path, interface or property ends as an empty
 * result. Nothing here calls the bus, so an answer is as fresh as the last message applied.
 */
#include "platform/ble/linux/BluezObjects.h"

namespace platform {

void BluezObjects::replace(const Managed& managed) {
    objects_.clear();
    for (const auto& [path, interfaces] : managed)
        objects_[path] = interfaces;
}

void BluezObjects::add(const std::string& path, const Interfaces& interfaces) {
    // An interface named again gets its whole property map replaced, not merged, while the path's
    // other interfaces stay as they were. With no interfaces given, the path is not created.
    for (const auto& [name, properties] : interfaces)
        objects_[path][name] = properties;
}

void BluezObjects::remove(const std::string& path, const std::vector<std::string>& interfaces) {
    auto it = objects_.find(path);
    if (it == objects_.end()) return;
    for (const auto& name : interfaces)
        it->second.erase(name);
    // A path leaves with its last interface: a device that loses Input1 but still has Device1
    // stays.
    if (it->second.empty()) objects_.erase(it);
}

void BluezObjects::change(const std::string& path, const std::string& interface, const Properties& changed,
                          const std::vector<std::string>& invalidated) {
    auto object = objects_.find(path);
    // A change to a path or interface not held is dropped, so no partial entry appears and `has`
    // reflects only `replace`, `add` and `remove`.
    if (object == objects_.end()) return;
    auto properties = object->second.find(interface);
    if (properties == object->second.end()) return;
    for (const auto& [name, value] : changed)
        properties->second[name] = value;
    // Invalidated properties come without a new value; erasing them makes the next read report
    // absence instead of the old value.
    for (const auto& name : invalidated)
        properties->second.erase(name);
}

bool BluezObjects::has(const std::string& path, const std::string& interface) const {
    auto it = objects_.find(path);
    return it != objects_.end() && it->second.count(interface) != 0;
}

std::vector<std::string> BluezObjects::withInterface(const std::string& interface, const char* parentProperty,
                                                     const std::string& parent) const {
    std::vector<std::string> paths;
    for (const auto& [path, interfaces] : objects_) {
        if (!interfaces.count(interface)) continue;
        // A missing parent property reads as nullopt, which differs from any string, even the
        // empty default, so such an object is skipped.
        if (parentProperty && objectPath(path, interface, parentProperty) != parent) continue;
        paths.push_back(path);
    }
    return paths;
}

// The pointer leads into the map and holds only until that entry is erased or replaced; `read`
// copies the value out at once.
const sdbus::Variant* BluezObjects::find(const std::string& path, const std::string& interface,
                                         const std::string& name) const {
    auto object = objects_.find(path);
    if (object == objects_.end()) return nullptr;
    auto properties = object->second.find(interface);
    if (properties == object->second.end()) return nullptr;
    auto value = properties->second.find(name);
    return value == properties->second.end() ? nullptr : &value->second;
}

template <typename T>
std::optional<T> BluezObjects::read(const std::string& path, const std::string& interface,
                                    const std::string& name) const {
    const auto* value = find(path, interface, name);
    // The type is checked first because `get` throws on a mismatch.
    if (!value || !value->containsValueOfType<T>()) return std::nullopt;
    return value->get<T>();
}

std::optional<bool> BluezObjects::boolean(const std::string& path, const std::string& interface,
                                          const std::string& name) const {
    return read<bool>(path, interface, name);
}

std::optional<std::string> BluezObjects::text(const std::string& path, const std::string& interface,
                                              const std::string& name) const {
    return read<std::string>(path, interface, name);
}

std::optional<std::uint16_t> BluezObjects::uint16(const std::string& path, const std::string& interface,
                                                  const std::string& name) const {
    return read<std::uint16_t>(path, interface, name);
}

std::vector<std::string> BluezObjects::texts(const std::string& path, const std::string& interface,
                                             const std::string& name) const {
    // An absent list and an empty one look the same to the caller.
    return read<std::vector<std::string>>(path, interface, name).value_or(std::vector<std::string>{});
}

std::optional<std::string> BluezObjects::objectPath(const std::string& path, const std::string& interface,
                                                    const std::string& name) const {
    // D-Bus gives object paths a type of their own, so `text` would find nothing in such a
    // property.
    const auto value = read<sdbus::ObjectPath>(path, interface, name);
    if (!value) return std::nullopt;
    return std::string(*value);
}

} // namespace platform
