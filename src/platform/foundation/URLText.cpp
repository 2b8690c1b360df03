#include "platform/foundation/URLText.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// RFC 3986's unreserved and reserved characters.
bool mayStand(char c) {
    constexpr std::string_view marks = "-._~:/?#[]@!$&'()*+,;=";
    return std::isalnum(static_cast<unsigned char>(c)) || marks.find(c) != std::string_view::npos;
}

} // namespace

bool URLText::isWellFormed(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    const bool schemeOk = std::all_of(url.begin(), url.begin() + colon, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    const auto hostStart = colon + 3;
    const auto hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    if (!schemeOk || hostEnd == hostStart) return false;
    if (std::count(url.begin(), url.end(), '#') > 1) return false;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%') {
            if (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])) return false;
            i += 2;
        } else if (!mayStand(url[i])) {
            return false;
        }
    }
    return true;
}

std::string URLText::withoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string URLText::fileURL(std::string_view path) {
    std::string url = "file://";
    constexpr char digits[] = "0123456789ABCDEF";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            url += c;
        } else {
            url += '%';
            url += digits[u >> 4];
            url += digits[u & 0xF];
        }
    }
    return url;
}

} // namespace platform
