// The registration of a new account ("EMAIL" or "PHONE" as type) with its verification code; the reply's
// "data" is the login record of the new account.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVRegisterScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, account, setAccount, {})
    SV_PROPERTY(std::string, code, setCode, {})
    SV_PROPERTY(std::string, password, setPassword, {})
    SV_PROPERTY(std::string, type, setType, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        return serverURL("/register?account=%@&code=%@&password=%@&type=%@",
                         {account(), code(), password(), type()});
    }
};
