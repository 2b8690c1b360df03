// Asks for the newest firmware of the mouse ("MOUSE") or the receiver ("USB") after a given version; the
// reply's "data" is the update record.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVOTAUpdateScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, planCode, setPlanCode, {})
    SV_PROPERTY(std::string, productCode, setProductCode, {})
    SV_PROPERTY(std::string, type, setType, {})
    SV_PROPERTY(std::string, num, setNum, {})

public:
    std::string requestURL() override {
        setPlanCode("PLAN001");
        return serverURL("/upgrade?planCode=%@&productCode=%@&type=%@&num=%@",
                         {planCode(), productCode(), type(), num()});
    }
};
