// Reader of the classic per-language strings tables (`"key" = "value";` with comments and backslash
// escapes), in UTF-8 or in UTF-16 with a byte-order mark. A file that breaks the format is refused as a
// whole, with the line where it broke, rather than half-read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class StringsFile {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // The entries of the file's bytes; nothing, with `error` saying where and why, when they are not a
    // strings table. A key given twice keeps its last value.
    static std::optional<Table> parse(std::string_view bytes, std::string& error);

    // The entries of the file at `path`; nothing when it is missing (silently) or broken (with a log line).
    static std::optional<Table> load(const std::string& path);
};

} // namespace platform
