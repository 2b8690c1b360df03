/*
 * Resolves one named entry of a shared module by loading and then looking up; either step failing
 * becomes a log line and null.
 */
#include "platform/system/linux/ProgramModule.h"

#include "platform/foundation/Log.h"

#include <dlfcn.h>

namespace platform {

void* ProgramModule::entry(const std::string& path, const char* entryName, const std::string& feature) {
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        Log::write(feature + " unavailable: its module does not load: " + dlerror());
        return nullptr;
    }
    void* entry = dlsym(handle, entryName);
    if (!entry) Log::write(feature + " unavailable: its module " + path + " has no entry " + entryName);
    return entry;
}

} // namespace platform
