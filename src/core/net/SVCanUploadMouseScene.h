// Whether a channel's devices may report their hardware to the server.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVCanUploadMouseScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, channel, setChannel, {})

public:
    std::string requestURL() override { return serverURL("/channelUpdate?channel=%@", {channel()}); }
};
