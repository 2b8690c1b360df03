#include "platform/accessibility/atspi/AtspiAccessibility.h"

#include "platform/accessibility/atspi/AtspiElement.h"
#include "platform/foundation/Log.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <sdbus-c++/sdbus-c++.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kBusService = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
// The launcher answers at once when it runs; the recognition start is not held up longer than this.
constexpr std::chrono::seconds kTimeout{1};
// Deeper than any real widget tree; keeps a tree that points back at itself from holding us.
constexpr int kMaximumDepth = 64;

// The library keeps one connection to the accessibility bus for the whole process: it cannot be opened
// again once closed, so it is opened at the first look-up and kept.
bool connectToBus() {
    static std::once_flag once;
    static bool connected = false;
    std::call_once(once, [] { connected = atspi_init() <= 1; });
    if (!connected) Log::write("accessibility: the accessibility bus cannot be reached");
    return connected;
}

} // namespace

bool AtspiAccessibility::isTrusted() {
    try {
        auto connection = sdbus::createSessionBusConnection();
        auto proxy = sdbus::createProxy(*connection, kBusService, kBusPath);
        auto addressCall = proxy->createMethodCall(kBusService, "GetAddress");
        std::string address;
        proxy->callMethod(addressCall, kTimeout) >> address;
        auto enabledCall = proxy->createMethodCall("org.freedesktop.DBus.Properties", "Get");
        enabledCall << std::string("org.a11y.Status") << std::string("IsEnabled");
        sdbus::Variant enabled;
        proxy->callMethod(enabledCall, kTimeout) >> enabled;
        return !address.empty() && enabled.get<bool>();
    } catch (const sdbus::Error& error) {
        Log::write("accessibility is off: " + error.getName() + ": " + error.getMessage());
        return false;
    }
}

std::shared_ptr<AccessibleElement> AtspiAccessibility::elementAtPosition(double x, double y) {
    if (!connectToBus()) return nullptr;
    GObjectPointer<AtspiAccessible> desktopObject(atspi_get_desktop(0));
    if (!desktopObject) return nullptr;
    // Children and roles are cached from events, which only arrive while a GLib loop runs; asking afresh
    // costs little once per recognition.
    atspi_accessible_clear_cache(desktopObject.get());
    const AtspiElement desktop(std::move(desktopObject));
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    std::shared_ptr<AtspiElement> element = windowAt(desktop, px, py);
    // A window answers with its direct child at the point; the way goes down to the deepest one, but stops
    // at a text field: its viewport and scroll bars are parts of it, not elements of their own.
    for (int depth = 0; element && depth < kMaximumDepth && !element->isTextField(); ++depth) {
        auto child = element->childAt(px, py);
        if (!child) break;
        element = std::move(child);
    }
    return element;
}

std::shared_ptr<AtspiElement> AtspiAccessibility::windowAt(const AtspiElement& desktop, int x, int y) {
    std::shared_ptr<AtspiElement> found;
    for (const auto& application : desktop.children()) {
        auto& app = static_cast<AtspiElement&>(*application);
        // Our own floating windows may lie under the pointer; the text goes to another application.
        if (app.processId() == ::getpid()) continue;
        for (const auto& window : app.children()) {
            auto candidate = std::static_pointer_cast<AtspiElement>(window);
            if (!candidate->contains(x, y)) continue;
            if (candidate->isActive()) return candidate;
            if (!found) found = std::move(candidate);
        }
    }
    return found;
}

} // namespace platform
