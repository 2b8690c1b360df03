// Asks the account service to send a verification code ("REGISTER" or "RESET") to an e-mail address or
// phone number.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVGetVerifyCodeScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, account, setAccount, {})
    SV_PROPERTY(std::string, accountType, setAccountType, {})
    SV_PROPERTY(std::string, codeType, setCodeType, {})
    SV_PROPERTY(std::string, country, setCountry, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        return serverURL("/getCode?account=%@&accountType=%@&codeType=%@&country=%@",
                         {account(), accountType(), codeType(), country()});
    }
};
