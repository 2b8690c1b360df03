// Puts every key of the device back to the model's functions on the server.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVResetCustomerKeyScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, sn, setSn, {})
    SV_PROPERTY(std::string, userModelId, setUserModelId, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        setSn(deviceSn());
        return serverURL("/resetCustomerKey?sno=%@&userModelId=%@", {sn(), userModelId()});
    }
};
