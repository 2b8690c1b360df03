// Points the context's resources at an empty folder of the test's own, so a test can put files (images
// under names) where the program looks for shipped resources.
#pragma once

#include "support/TestContext.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace platform {

class ScratchResources {
public:
    explicit ScratchResources(Context& context) : context_(context) {
        PathRoots roots{context.paths().home(),      context.paths().documents(),
                        context.paths().caches(),    context.paths().config(),
                        context.paths().temporary(), context.paths().temporary() + "/resources",
                        context.paths().autostart(), context.paths().systemAutostart()};
        std::filesystem::create_directories(roots.resources);
        context.setService<Paths>(std::make_unique<Paths>(roots));
    }

    // Writes `data` to the resource path `relative` ("images/icon.png"), creating its folder.
    void put(const std::string& relative, std::span<const std::uint8_t> data) {
        const std::filesystem::path path = context_.paths().resource(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    }

private:
    Context& context_;
};

} // namespace platform
