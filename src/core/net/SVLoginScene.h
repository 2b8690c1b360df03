// The sign-in: account, password and the device's serial number go in the address of a POST; the reply's
// "data" is the login record.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVLoginScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, account, setAccount, {})
    SV_PROPERTY(std::string, password, setPassword, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        return serverURL("/login?account=%@&password=%@&serialNo=%@", {account(), password(), deviceSn()});
    }
};
