// Feeds arbitrary bytes to the strings-table reader: it must refuse or read them, never crash, and a table
// it reads holds only valid UTF-8.
#include "platform/foundation/StringsFile.h"

#include "platform/foundation/Log.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool validUtf8(const std::string& text) {
    std::string error;
    // A text the reader took as UTF-8 must read again as a bare value.
    std::string quoted = "\"k\" = \"";
    for (char c : text)
        quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    quoted += "\";";
    const auto again = platform::StringsFile::parse(quoted, error);
    return again && again->at("k") == text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto table = platform::StringsFile::parse({reinterpret_cast<const char*>(data), size}, error);
    if (!table) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& [key, value] : *table)
        if (!validUtf8(key) || !validUtf8(value)) std::abort();
    return 0;
}
