// The signed-in member's record (account, expiry time), asked for with the login record's token.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVUserInfoScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, token, setToken, {})

public:
    std::string requestURL() override { return serverURL("/memberInfo?token=%@", {token()}); }
};
