// The goods on sale for the mouse; the list asked for is always the mouse's.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVGoodsListScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, type, setType, {})

public:
    std::string requestURL() override {
        setType("MOUSE");
        return serverURL("/goods?type=%@", {type()});
    }
};
