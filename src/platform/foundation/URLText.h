// Small checks and forms of address texts: whether a text parses as an absolute URL with a host (every
// character one a URL may hold, escapes complete, one fragment at most), the address without its query and
// fragment (what the log may show), and the file: address of a path.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class URLText {
public:
    URLText() = delete;
    static bool isWellFormed(std::string_view url);
    static std::string withoutQuery(std::string_view url);
    static std::string fileURL(std::string_view path);
};

} // namespace platform
