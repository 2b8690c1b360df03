// An HTTP transport for fuzz targets whose input makes the app ask the server (a token, a picture):
// the request goes nowhere and is never answered, so no reply path runs on anything but the fuzz input.
#pragma once

#include "platform/http/HttpTransport.h"

#include <functional>

class SilentTransport : public platform::HttpTransport {
public:
    void send(platform::HttpRequest, std::function<void(platform::HttpResponse)>) override {}
};
