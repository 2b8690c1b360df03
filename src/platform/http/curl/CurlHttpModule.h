// The seam between the program and its curl module (libsorvane_http_curl.so), which the program loads the
// first time it sends a request: the module exports one C entry that makes a transport posting to the
// given main loop. Inline only on both sides.
#pragma once

#include "platform/http/HttpTransport.h"
#include "platform/runloop/RunLoop.h"

namespace platform {

using CurlHttpModuleEntry = HttpTransport* (*)(RunLoop& mainLoop);
inline constexpr const char* kCurlHttpModuleEntry = "sorvane_curl_http_transport";
inline constexpr const char* kCurlHttpModuleFile = "libsorvane_http_curl.so";

} // namespace platform
