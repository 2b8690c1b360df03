#include "platform/workspace/linux/FileManagerReveal.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/URLText.h"

#include <chrono>
#include <sdbus-c++/sdbus-c++.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.FileManager1";
constexpr const char* kPath = "/org/freedesktop/FileManager1";
// A file manager answers at once or starts on demand within this; the click is not held up longer.
constexpr std::chrono::seconds kTimeout{3};

} // namespace

bool FileManagerReveal::showItem(const std::string& absolutePath) {
    try {
        auto connection = sdbus::createSessionBusConnection();
        auto proxy = sdbus::createProxy(*connection, kService, kPath);
        auto call = proxy->createMethodCall(kService, "ShowItems");
        call << std::vector<std::string>{URLText::fileURL(absolutePath)} << std::string();
        proxy->callMethod(call, kTimeout);
        return true;
    } catch (const sdbus::Error& error) {
        Log::write("file manager did not show the file: " + error.getName() + ": " + error.getMessage());
        return false;
    }
}

} // namespace platform
