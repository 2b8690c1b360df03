// Everything the app log holds so far, once its queued entries are written: the tests of classes that
// report through the app log read their lines back from its files.
#pragma once

#include "core/SVAppLog.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"

#include <filesystem>
#include <string>

namespace test {

inline std::string appLogText() {
    SVAppLog::sharedInstance().drain();
    std::string all;
    std::error_code missing;
    const auto folder = platform::Context::current().paths().documents() + "/Log";
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
        bool ok = false;
        all += platform::readWholeFile(file.path().string(), ok);
    }
    return all;
}

} // namespace test
