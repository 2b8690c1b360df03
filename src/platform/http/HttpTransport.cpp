/*
 * Looks up a response header by linear scan, so the first of repeated fields wins.
 */
#include "platform/http/HttpTransport.h"

#include <strings.h>

namespace platform {

std::string HttpResponse::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

} // namespace platform
