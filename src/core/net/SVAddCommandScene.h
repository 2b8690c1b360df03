// Adds a voice command of the device; the sender gives the parameters, and the reply's "data" is the
// device's command list after the change.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVAddCommandScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return serverURL("/saveDeviceCmd"); }
};
