// Saves the function chosen for one key of the device on the server.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVSaveCustomerKeyScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, cmdId, setCmdId, {})
    SV_PROPERTY(std::string, keyId, setKeyId, {})
    SV_PROPERTY(std::string, opId, setOpId, {})
    SV_PROPERTY(std::string, sn, setSn, {})
    SV_PROPERTY(std::string, userModelId, setUserModelId, {})
    SV_PROPERTY(std::string, attr0, setAttr0, {})
    SV_PROPERTY(std::string, attr1, setAttr1, {})
    SV_PROPERTY(std::string, attr2, setAttr2, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        setSn(deviceSn());
        return serverURL(
            "/addCustomerKey?cmdId=%@&keyId=%@&opId=%@&sno=%@&userModelId=%@&attr0=%@&attr1=%@&attr2=%@",
            {cmdId(), keyId(), opId(), sn(), userModelId(), attr0(), attr1(), attr2()});
    }
};
