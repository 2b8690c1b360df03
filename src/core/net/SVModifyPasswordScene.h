// Sets a new password for an account with the verification code sent to it.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVModifyPasswordScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, account, setAccount, {})
    SV_PROPERTY(std::string, code, setCode, {})
    SV_PROPERTY(std::string, password, setPassword, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        return serverURL("/resetPwd?account=%@&code=%@&password=%@", {account(), code(), password()});
    }
};
