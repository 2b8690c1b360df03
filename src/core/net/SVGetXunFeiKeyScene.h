// The speech vendor's app id and key as the server hands them out.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVGetXunFeiKeyScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return serverURL("/getXfInfo"); }
};
