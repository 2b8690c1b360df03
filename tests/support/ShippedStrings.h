// The string tables shipped among the resources, as the tests of their contents read them.
#pragma once

#include "platform/foundation/StringsFile.h"

#include <filesystem>
#include <optional>
#include <string>

inline std::optional<platform::StringsFile::Table> shippedTable(const std::string& folder) {
    const auto path = std::filesystem::path(SORVANE_RESOURCES_DIR) / "strings" / (folder + ".lproj") /
                      "Localizable.strings";
    return platform::StringsFile::load(path.string());
}
