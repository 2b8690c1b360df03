#include "core/db/SqliteIdentifier.h"

#include "platform/foundation/Log.h"

#include <algorithm>

namespace {
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

bool SqliteIdentifier::isPlain(const std::string& name) {
    return !name.empty() && isLetter(name.front()) &&
           std::all_of(name.begin(), name.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

std::string SqliteIdentifier::quoted(const std::string& name) {
    std::string out;
    appendQuoted(out, name);
    return out;
}

void SqliteIdentifier::appendQuoted(std::string& out, const std::string& name) {
    out += '"';
    for (std::size_t start = 0;;) {
        const std::size_t quote = name.find('"', start);
        if (quote == std::string::npos) {
            out.append(name, start);
            break;
        }
        out.append(name, start, quote + 1 - start);
        out += '"';
        start = quote + 1;
    }
    out += '"';
}

std::optional<std::string> SqliteIdentifier::refusal(const std::string& what, const std::string& name) {
    if (isPlain(name)) return std::nullopt;
    std::string error = "refused " + what + " name '" + name + "': not a plain identifier";
    platform::Log::write("table store: " + error);
    return error;
}
