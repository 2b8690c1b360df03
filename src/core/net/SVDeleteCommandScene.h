// Deletes a voice command of the device; the sender gives the parameters.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVDeleteCommandScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return serverURL("/deleteDeviceCmd"); }
};
