// The internet check of the diagnostics pane: a public weather page, which has no code field, so any JSON
// reply counts as success.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVCheckNetWorkScene : public SVNetBaseScene {
public:
    std::string requestURL() override {
        return configuredURL("SVWeatherServiceURL") + "/data/sk/101010100.html";
    }
};
