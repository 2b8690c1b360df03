// One question to the server's AI chat, carried in the address; answers take longer than other requests.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVAIScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, prompt, setPrompt, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override { return serverURL("/chat?prompt=%@", {prompt()}); }
    std::int64_t timeOutInterval() override { return 60; }
};
