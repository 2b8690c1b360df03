// The curl module's entry: a transport of its own for each caller, which the caller owns.
#include "platform/http/curl/CurlHttpModule.h"
#include "platform/http/curl/CurlHttpTransport.h"

extern "C" __attribute__((visibility("default"))) platform::HttpTransport*
sorvane_curl_http_transport(platform::RunLoop& mainLoop) {
    return new platform::CurlHttpTransport(mainLoop);
}
