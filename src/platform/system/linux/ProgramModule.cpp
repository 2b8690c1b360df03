#include "platform/system/linux/ProgramModule.h"

#include "platform/foundation/Log.h"

#include <dlfcn.h>
#include <filesystem>

namespace platform {

std::string ProgramModule::besideProgram(const std::string& fileName) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / fileName).string();
}

void* ProgramModule::entry(const std::string& path, const char* entryName, const std::string& feature) {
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
