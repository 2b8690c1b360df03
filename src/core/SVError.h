// The error half of a completion: a domain text, which the pages show as the detail of their error alert,
// and a code. A refused server call carries the server's own message and code here.
#pragma once

#include <cstdint>
#include <string>

struct SVError {
    std::string domain;
    std::int64_t code = 0;

    bool operator==(const SVError&) const = default;
};
